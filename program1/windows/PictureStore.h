#pragma once

#include "engine/rules/ViewKind.h"
#include "shell/pictures/PictureCatalog.h"

#include <QDialog>
#include <vector>

class QLabel;

namespace kubrix::program1 {

// The six store lists, entry k - 1 for body k, filled once when the store is created.
struct TStoreLists {
    std::vector<QLabel*> StoreFrL, StoreArL, StoreGrL;
    std::vector<QLabel*> StoreFrS, StoreArS, StoreGrS;

    // The list of a view kind (Frontalriss, Aufriss or Grundriss) and difficulty (1 or 2).
    const std::vector<QLabel*>& List(TViewKind kind, int difficulty) const;
};

// The hidden picture store: every picture of Kubrix1's 51 bodies in one window that is never
// shown. The exercise windows copy from it each time they open.
class TfrmBilder : public QDialog {
    Q_OBJECT

public:
    TfrmBilder(const TPictureCatalog& pictures, TStoreLists& lists);

private:
    void FormCreate();

    TStoreLists& lists_;
};

} // namespace kubrix::program1
