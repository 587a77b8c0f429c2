/*
 * Loads the catalogue's pictures into hidden labels and sorts those labels into six lists by view
 * and difficulty. The constructor creates and names the labels, then FormCreate finds them again
 * and reads view and difficulty back out of the names. The names therefore carry the sorting key,
 * and the order of creation becomes the order within each list.
 */
#include "program1/windows/PictureStore.h"

#include <QGroupBox>
#include <QLabel>
#include <stdexcept>

namespace kubrix::program1 {

namespace {

struct TStoreGroup {
    const char* Name;
    QRect Rect;
    const char* Caption;
    char Difficulty; // 6th letter of the picture names
    int Count;
};

constexpr TStoreGroup kGroups[] = {
    {"grpLeicht", {8, 8, 433, 169}, "Frontalrisse, Aufrisse, Grundrisse ( Leicht )", 'L', 23},
    {"grpSchwer", {8, 200, 433, 185}, "Frontalrisse, Aufrisse, Grundrisse ( Schwer )", 'S', 28},
};

// View 'F', difficulty 'L' and k = 3 give "imgFrL03". FormCreate relies on the view standing at
// index 3 and the difficulty at index 5, so the pattern can't change alone.
QString PictureName(char view, char difficulty, int k) {
    // The 25th hard Grundriss was named with a capital I; the sorting never reads that letter.
    const bool capital = view == 'G' && difficulty == 'S' && k == 25;
    return QStringLiteral("%1mg%2r%3%4")
        .arg(capital ? QLatin1Char('I') : QLatin1Char('i'))
        .arg(QLatin1Char(view))
        .arg(QLatin1Char(difficulty))
        .arg(k, 2, 10, QLatin1Char('0'));
}

} // namespace

// Any difficulty other than 1 selects the hard list. The result refers to the member itself, so it
// is empty until the store has been created.
const std::vector<QLabel*>& TStoreLists::List(TViewKind kind, int difficulty) const {
    const bool easy = difficulty == 1;
    switch (kind) {
    case TViewKind::vkFrontalriss:
        return easy ? StoreFrL : StoreFrS;
    case TViewKind::vkAufriss:
        return easy ? StoreArL : StoreArS;
    case TViewKind::vkGrundriss:
        return easy ? StoreGrL : StoreGrS;
    case TViewKind::vkKreuzriss:
        break;
    }
    throw std::invalid_argument("the picture store holds no Kreuzriss");
}

// The labels belong to their group box and the boxes to this dialog, so the pointers placed in
// lists are valid only while the dialog lives.
TfrmBilder::TfrmBilder(const TPictureCatalog& pictures, TStoreLists& lists) : lists_(lists) {
    setObjectName(QStringLiteral("frmBilder"));
    setWindowTitle(QStringLiteral("Bilder"));
    setFixedSize(448, 392);
    for (const TStoreGroup& group : kGroups) {
        auto* box = new QGroupBox(QString::fromUtf8(group.Caption), this);
        box->setObjectName(QString::fromLatin1(group.Name));
        box->setGeometry(group.Rect);
        for (const char view : {'F', 'A', 'G'}) {
            for (int k = 1; k <= group.Count; ++k) {
                auto* image = new QLabel(box);
                image->setObjectName(PictureName(view, group.Difficulty, k));
                const QImage* picture =
                    pictures.Find(QStringLiteral("TfrmBilder"), image->objectName());
                // A gap in the catalogue stops construction, because a skipped label would shift
                // the later bodies of its list away from entry k - 1.
                if (picture == nullptr) {
                    throw std::logic_error("picture store: no picture " +
                                           image->objectName().toStdString());
                }
                image->setPixmap(QPixmap::fromImage(*picture));
                image->resize(picture->size());
                image->hide();
            }
        }
    }
    // Has to follow the loops, since it sorts only the labels that already exist.
    FormCreate();
}

void TfrmBilder::FormCreate() {
    // Component order: each group box, then its pictures in number order.
    for (QWidget* component : findChildren<QWidget*>()) {
        // The search returns the group boxes too. Matching the exact class name drops them and
        // makes the cast below valid.
        if (qstrcmp(component->metaObject()->className(), "QLabel") != 0) {
            continue;
        }
        // For example "imgArS07" has 'A' at index 3 and 'S' at index 5, so it goes to StoreArS as
        // entry 6.
        const QString name = component->objectName();
        const QChar view = name.at(3);
        const bool easy = name.at(5) == QLatin1Char('L');
        auto* image = static_cast<QLabel*>(component);
        if (view == QLatin1Char('F')) {
            (easy ? lists_.StoreFrL : lists_.StoreFrS).push_back(image);
        } else if (view == QLatin1Char('A')) {
            (easy ? lists_.StoreArL : lists_.StoreArS).push_back(image);
        } else if (view == QLatin1Char('G')) {
            (easy ? lists_.StoreGrL : lists_.StoreGrS).push_back(image);
        }
    }
}

} // namespace kubrix::program1
