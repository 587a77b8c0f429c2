/*
 * Shows the right body, and beside it the one the pupil chose if there is one, with buttons that
 * turn them into the views. After a wrong answer it also sets the differing pictures side by side.
 * The constructor fixes the order: the shared turn comes first, because canvases and buttons are
 * tied to it, and PairUp fills the list that BuildDifferences lays out. From then on the turn's
 * Changed signal keeps canvases and heading in step.
 */
#include "shell/bodyview/KoerperWindow.h"

#include "shell/bodyview/BodyCanvas.h"
#include "shell/bodyview/LinePicture.h"
#include "shell/font/DesignFont.h"
#include "shell/placement/WindowPlacement.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

namespace kubrix {

namespace {

// This order is also that of the buttons. The turn's viewings are collected from the same list, so
// a button cannot ask for a view the turn lacks; the Frontalriss must stay in it, as the turn
// takes its start unit from there.
constexpr TViewKind kViews[] = {TViewKind::vkFrontalriss, TViewKind::vkAufriss,
                                TViewKind::vkGrundriss, TViewKind::vkKreuzriss};

QString Label(TViewKind view) {
    return QString::fromUtf8(ViewKindLabel(view));
}

QLabel* Caption(const QString& text, QWidget* parent, bool bold = false) {
    auto* label = new QLabel(text, parent);
    label->setFont(DesignFont(bold ? 13 : 11, bold));
    return label;
}

// A colour swatch and what it marks.
QWidget* LegendEntry(const QColor& colour, const QString& text, QWidget* parent) {
    auto* entry = new QWidget(parent);
    auto* row = new QHBoxLayout(entry);
    row->setContentsMargins(0, 0, 0, 0);
    auto* swatch = new QLabel(entry);
    swatch->setFixedSize(18, 10);
    swatch->setStyleSheet(QStringLiteral("background: %1").arg(colour.name()));
    row->addWidget(swatch);
    row->addWidget(Caption(text, entry));
    return entry;
}

} // namespace

TfrmKoerper::TfrmKoerper(const TAnswerReview& review, const TBodyShelf& bodies,
                         const TPictureCatalog& pictures, QWidget* parent)
    : QDialog(parent), review_(review), bodies_(bodies), pictures_(pictures) {
    setObjectName(QStringLiteral("frmKoerper"));
    setWindowTitle(QStringLiteral("Körper ansehen"));
    setFont(DesignFont(11, false));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    std::map<TViewKind, drawing::TViewSpec> views;
    for (const TViewKind view : kViews) {
        views.emplace(view, bodies_.Viewing(review.Difficulty, view));
    }
    turn_ = new TBodyTurn(std::move(views), this);

    // Everything but "Schließen" scrolls, so that it all stays reachable on a small screen at a
    // large scale.
    auto* content = new QWidget;
    // The Build methods create their widgets with the dialog as parent. Adding their rows to this
    // layout moves the widgets into the content, and so into the scroll area.
    auto* layout = new QVBoxLayout(content);
    BuildBodies(*layout);
    BuildViewButtons(*layout);
    if (!review_.Right) {
        // Must come before BuildDifferences, which reads the pairs collected here.
        PairUp();
        BuildDifferences(*layout);
    }
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    auto* closeRow = new QHBoxLayout;
    // The outer layout has no margins, so the row borrows those of the content and the button
    // lines up with what stands above it.
    closeRow->setContentsMargins(layout->contentsMargins());
    closeRow->addStretch();
    auto* close = new QPushButton(QStringLiteral("Schließen"), this);
    close->setObjectName(QStringLiteral("btnSchliessen"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    closeRow->addWidget(close);
    outer->addLayout(closeRow);
    content_ = content;
    scroll_ = scroll;
    closeRow_ = closeRow;
    connect(turn_, &TBodyTurn::Changed, this, &TfrmKoerper::ShowHeading);
    // Nothing has been signalled yet, so the first text is set by hand. The label it writes to
    // exists since BuildBodies.
    ShowHeading();
    // Lets the arrow keys turn the body at once. The list is not empty, because BuildBodies adds a
    // canvas for the right body in any case.
    canvases_.front()->setFocus(Qt::OtherFocusReason);
    new TWindowPlacement(*this, parent);
}

// Sized when first shown: only then are the controls polished and their sizes known.
void TfrmKoerper::showEvent(QShowEvent* event) {
    // Later shows keep the size the window has by then.
    if (!fitted_) {
        fitted_ = true;
        FitOnScreen();
    }
    QDialog::showEvent(event);
}

// As large as the content wants, within the screen the exercise is on.
void TfrmKoerper::FitOnScreen() {
    QWidget* exercise = parentWidget();
    // The exercise's screen is asked for because the dialog may not have its final place yet;
    // without a parent its own screen has to do.
    const QRect area = (exercise != nullptr ? exercise : this)->screen()->availableGeometry();
    // Room for the window manager's frame and title bar, and for "Schließen" below.
    const QSize frame(16, 48);
    const QSize below(0, closeRow_->sizeHint().height() + layout()->spacing());
    // A scroll area limits its own size hint, so the content's wish is handed over as a minimum
    // size, which adjustSize has to respect. Content of 900 by 1200 on a screen area of 1920 by
    // 1080, with 40 needed below, gives 900 by 992, and the rest scrolls.
    scroll_->setMinimumSize(content_->sizeHint().boundedTo(area.size() - frame - below));
    adjustSize();
}

void TfrmKoerper::BuildBodies(QBoxLayout& layout) {
    auto* row = new QHBoxLayout;
    struct TShown {
        int Body;
        const char* Name;
        QString Who;
    };
    std::vector<TShown> shown{{review_.Body, "imgKoerper", QStringLiteral("Körper")}};
    // With a chosen body there are two to tell apart, so the first is renamed. Its object name
    // stays the same in both cases.
    if (review_.ChosenBody) {
        shown.front().Who = QStringLiteral("Richtiger Körper");
        shown.push_back({*review_.ChosenBody, "imgDeinKoerper", QStringLiteral("Dein Körper")});
    }
    for (const TShown& body : shown) {
        auto* column = new QVBoxLayout;
        if (shown.size() > 1) {
            column->addWidget(Caption(body.Who, this, true), 0, Qt::AlignHCenter);
        }
        // The canvas keeps references to the body and the turn. Since the canvases get the same
        // turn, dragging one body turns the other with it.
        auto* canvas =
            new TBodyCanvas(bodies_.Body(review_.Difficulty, body.Body), *turn_, body.Who, this);
        canvas->setObjectName(QString::fromLatin1(body.Name));
        canvases_.push_back(canvas);
        column->addWidget(canvas);
        row->addLayout(column);
    }
    layout.addLayout(row);
    // Created empty; ShowHeading fills it once the window is put together.
    lblAnsicht_ = Caption({}, this, true);
    lblAnsicht_->setObjectName(QStringLiteral("lblAnsicht"));
    lblAnsicht_->setAlignment(Qt::AlignHCenter);
    layout.addWidget(lblAnsicht_);
}

void TfrmKoerper::BuildViewButtons(QBoxLayout& layout) {
    auto* row = new QHBoxLayout;
    for (const TViewKind view : kViews) {
        auto* button = new QPushButton(Label(view), this);
        button->setObjectName(QStringLiteral("btn") + Label(view));
        button->setAccessibleDescription(QStringLiteral("Den Körper in den ") + Label(view) +
                                         QStringLiteral(" drehen"));
        // The view is captured by value, because the loop variable is gone by the time of a click.
        connect(button, &QPushButton::clicked, this, [this, view] { turn_->MoveInto(view); });
        row->addWidget(button);
    }
    auto* back = new QPushButton(QStringLiteral("Zurück"), this);
    back->setObjectName(QStringLiteral("btnZurueck"));
    back->setAccessibleDescription(QStringLiteral("Den Körper wieder wie am Anfang zeigen"));
    connect(back, &QPushButton::clicked, turn_, &TBodyTurn::Reset);
    row->addWidget(back);
    auto* hidden = new QCheckBox(QStringLiteral("Verdeckte Kanten"), this);
    hidden->setObjectName(QStringLiteral("chkVerdeckteKanten"));
    // Set before the signal is connected, so that taking over the current state does not count as
    // a change.
    hidden->setChecked(turn_->HiddenEdges());
    connect(hidden, &QCheckBox::toggled, turn_, &TBodyTurn::SetHiddenEdges);
    row->addWidget(hidden);
    layout.addLayout(row);
}

// The pictures to compare: of each strip the pupil got wrong the chosen candidate and the right
// one; of a Frontalriss exercise each given view of the chosen body and of the right one.
void TfrmKoerper::PairUp() {
    // In both branches the chosen picture goes first and the right one second. BuildDifferences
    // relies on that when it marks OnlyInFirst as the pupil's choice.
    if (review_.ChosenBody) {
        const drawing::TBody& right = bodies_.Body(review_.Difficulty, review_.Body);
        const drawing::TBody& chosen = bodies_.Body(review_.Difficulty, *review_.ChosenBody);
        for (const TViewKind view : review_.GivenViews) {
            // Both bodies are drawn with the same viewing, so that differing lines come from the
            // bodies and not from scale or direction.
            const drawing::TViewSpec viewing = bodies_.Viewing(review_.Difficulty, view);
            differences_.push_back(
                PairViews(view, ViewDrawing(chosen, viewing), ViewDrawing(right, viewing)));
        }
        return;
    }
    for (const TStripAnswer& strip : review_.Strips) {
        const auto chosen = pictures_.Drawing(strip.Chosen);
        const auto right = pictures_.Drawing(strip.Right);
        // A strip is left out if it was accepted or if one of its two pictures has no drawing; the
        // dereferences below depend on this check.
        if (!strip.Accepted && chosen && right) {
            differences_.push_back(PairViews(strip.View, *chosen, *right));
        }
    }
}

void TfrmKoerper::BuildDifferences(QBoxLayout& layout) {
    auto* legend = new QHBoxLayout;
    legend->addWidget(Caption(review_.ChosenBody ? QStringLiteral("Was dein Körper anders zeigt:")
                                                 : QStringLiteral("Was sich unterscheidet:"),
                              this, true));
    legend->addWidget(LegendEntry(kOnlyChosen, QStringLiteral("nur in deiner Wahl"), this));
    legend->addWidget(LegendEntry(kOnlyRight, QStringLiteral("nur im richtigen Bild"), this));
    legend->addStretch();
    layout.addLayout(legend);
    auto* row = new QHBoxLayout;
    int number = 0;
    for (const TViewPair& pair : differences_) {
        // Counts pairs without a difference too, so that label and pictures share a number. If the
        // first pair is equal and the second is not, the first pictures are imgDeineWahl2 and
        // imgRichtig2.
        ++number;
        const QString text = QString::fromStdString(DifferenceText(pair.View, pair.Difference));
        auto* column = new QVBoxLayout;
        QLabel* said = Caption(text, this, true);
        said->setObjectName(QStringLiteral("lblUnterschied%1").arg(number));
        column->addWidget(said);
        // A pair of equal pictures gets its sentence but no pictures.
        if (pair.Differs()) {
            auto* pictures = new QHBoxLayout;
            struct TSide {
                const char* Name;
                QString Caption;
                const std::vector<drawing::TShape>& Lines;
                const std::vector<drawing::TShape>& Marked;
                QColor Colour;
            };
            // The sides refer to the shapes inside the pair instead of copying them, so they must
            // not outlive it.
            const TSide sides[] = {{"imgDeineWahl", QStringLiteral("deine Wahl"), pair.Chosen,
                                    pair.Difference.OnlyInFirst, kOnlyChosen},
                                   {"imgRichtig", QStringLiteral("richtiges Bild"), pair.Right,
                                    pair.Difference.OnlyInSecond, kOnlyRight}};
            for (const TSide& side : sides) {
                auto* stack = new QVBoxLayout;
                stack->addWidget(Caption(side.Caption, this));
                auto* picture =
                    new TLinePicture(side.Lines, side.Marked, side.Colour, pair.Size, this);
                picture->setObjectName(QString::fromLatin1(side.Name) + QString::number(number));
                picture->setAccessibleName(text + QStringLiteral(", ") + side.Caption);
                stack->addWidget(picture);
                stack->addStretch();
                pictures->addLayout(stack);
            }
            column->addLayout(pictures);
        }
        // Takes up the spare height, so that columns of unequal height start at the same top edge.
        column->addStretch();
        row->addLayout(column);
    }
    row->addStretch();
    layout.addLayout(row);
}

void TfrmKoerper::ShowHeading() {
    // AtView has to be asked first: after a finished move Heading is still set, and the text would
    // go on saying that the body is turning. Both are empty at the start, after a free turn and
    // after a reset, which leads to the last case.
    if (const auto view = turn_->AtView()) {
        lblAnsicht_->setText(Label(*view));
    } else if (const auto heading = turn_->Heading()) {
        lblAnsicht_->setText(QStringLiteral("Der Körper dreht sich in den ") + Label(*heading));
    } else {
        lblAnsicht_->setText(QStringLiteral("Frei gedreht"));
    }
}

} // namespace kubrix
