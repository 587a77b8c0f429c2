#pragma once

#include "shell/description/ProgramDescription.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kubrix::program1 {

// The hidden picture store of Kubrix1 holds every picture of its 51 bodies under this window
// class; its windows hold none of their own and show store pictures in their slots.
inline const std::string kStoreClass = "TfrmBilder";

// Name of the store's picture of body k in a view (Frontalriss, Aufriss, Grundriss) and
// difficulty, e.g. "imgArL07"; the 25th hard Grundriss has always been "ImgGrS25". Throws
// std::invalid_argument for a Kreuzriss: the store holds none.
std::string StoreName(TViewKind view, int difficulty, int k);

// A store picture's size: a Frontalriss is 167 wide and 140 (easy) or 152 (hard) high, the
// other views 113 x 113.
TSize StorePictureSize(TViewKind view, int difficulty);

// The store's lists: its pictures in the order they were made (easy, then hard bodies; for
// each the Frontalrisse, Aufrisse and Grundrisse by body), sorted by the 4th letter of their
// names (F, A, G: the view) and the 6th (L, S: the difficulty).
class TPictureStore {
public:
    explicit TPictureStore(const std::vector<std::string>& namesAsMade);

    // Entry k - 1 is body k's picture.
    const std::vector<std::string>& List(TViewKind view, int difficulty) const;

private:
    std::map<std::pair<char, char>, std::vector<std::string>> lists_;
};

const TPictureStore& PictureStore();

// Bodies whose pictures make up a Normalriss candidate strip: entry c - 1 is the body whose
// picture is candidate c. column holds each body's index in the strip (a view index table
// column); a body whose index exceeds the strip built so far adds its picture.
std::vector<int> StripBodies(const std::vector<int>& column);

// TfrmKX1Fr and TfrmKX1Gr, each at both difficulties.
const TProgramDescription& Kubrix1Description();

} // namespace kubrix::program1
