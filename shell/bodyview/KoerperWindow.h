#pragma once

#include "shell/bodyview/BodyTurn.h"
#include "shell/pictures/PictureCatalog.h"
#include "shell/review/AnswerReview.h"

#include <QDialog>
#include <vector>

class QBoxLayout;
class QLabel;
class QScrollArea;

namespace kubrix {

class TBodyCanvas;

// "Körper ansehen": the body of a confirmed answer in 3D, turned by the pupil and moved into each
// view, where it shows exactly that view's picture; after a wrong answer also what differs
// between the chosen pictures and the right ones, marked and said in words. A Frontalriss
// exercise shows the chosen body beside the right one. The exercise is not touched.
class TfrmKoerper : public QDialog {
    Q_OBJECT

public:
    // Everything given must outlive the window.
    TfrmKoerper(const TAnswerReview& review, const TBodyShelf& bodies,
                const TPictureCatalog& pictures, QWidget* parent);

    TBodyTurn& Turn() { return *turn_; }
    const std::vector<TBodyCanvas*>& Canvases() const { return canvases_; }
    // What differs, view by view, as the window shows it.
    const std::vector<TViewPair>& Differences() const { return differences_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildBodies(QBoxLayout& layout);
    void BuildViewButtons(QBoxLayout& layout);
    void BuildDifferences(QBoxLayout& layout);
    void PairUp();
    void ShowHeading();
    void FitOnScreen();

    const TAnswerReview& review_;
    const TBodyShelf& bodies_;
    const TPictureCatalog& pictures_;
    TBodyTurn* turn_ = nullptr;
    std::vector<TBodyCanvas*> canvases_;
    std::vector<TViewPair> differences_;
    QLabel* lblAnsicht_ = nullptr;
    QWidget* content_ = nullptr; // what scrolls
    QScrollArea* scroll_ = nullptr;
    QBoxLayout* closeRow_ = nullptr;
    bool fitted_ = false;
};

} // namespace kubrix
