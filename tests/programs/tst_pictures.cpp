// Every program's embedded pictures are those its description names, of the sizes it gives, and
// they agree with its tables: read back through the programs' picture catalogue.
#include "programs/ProgramPictures.h"
#include "programs/Programs.h"
#include "shell/pictures/PictureCatalog.h"

#include <QTest>
#include <map>
#include <optional>

using namespace kubrix;

namespace {

QString Name(const TPictureRef& ref) {
    return QString::fromStdString(ToString(ref));
}

QImage Rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// Every picture the description names, with the size it must have, or the place it must fit.
struct TNamed {
    TSize Size;
    bool Exactly;
};

std::map<TPictureRef, TNamed> NamedPictures(const TProgramDescription& program) {
    std::map<TPictureRef, TNamed> named;
    for (const TExerciseWindowDescription& window : program.Windows) {
        for (const TFramePlace& frame : window.Backgrounds) {
            named[{window.WindowClass, frame.Name}] = {drawing::FrameSize(frame.Kind), true};
        }
        for (const TExerciseSetup& setup : window.Setups) {
            for (const auto& [control, picture] : setup.Pictures) {
                const TPicturePlace& place = FindPlace(window, control);
                // A picture of another window (a store) is copied into a control it must fit.
                const bool own = picture.WindowClass == window.WindowClass;
                named.try_emplace(picture, TNamed{place.Size, own});
            }
        }
    }
    for (const TLevel& level : program.Levels) {
        for (const TBodyViews& views : level.Views) {
            for (const std::vector<TPictureRef>& pictures : views.Pictures) {
                for (const TPictureRef& picture : pictures) {
                    named[picture] = {views.Size, true};
                }
            }
        }
    }
    for (const TArrowGlyph& glyph : ArrowGlyphs(program)) {
        named[glyph.Picture] = {{32, 16}, true};
    }
    named[program.StartPicture.Ref] = {program.StartPicture.Size, true};
    return named;
}

// Body k's view of a strip's kind as the level shows it: its own picture, or the part of the
// Frontalriss exercise's given picture that holds it.
std::optional<QImage> BodyView(const TProgramDescription& program, const TPictureCatalog& pictures,
                               const TLevel& level, std::size_t strip, TSize size, int k) {
    const TExercise normalriss = ExerciseOf(program, TLayoutFamily::Normalriss, level.Difficulty);
    const TViewKind kind = normalriss.Setup->Config.Selectors[strip].ViewKind;
    for (const TBodyViews& views : level.Views) {
        if (views.View == kind) {
            return Rgb(*pictures.Find(views.Pictures.at(static_cast<std::size_t>(k - 1)).front()));
        }
    }
    if (level.Sheets.empty()) {
        return std::nullopt;
    }
    const TExercise frontalriss = ExerciseOf(program, TLayoutFamily::Frontalriss, level.Difficulty);
    const std::string& given = frontalriss.Setup->Given.at(static_cast<std::size_t>(k - 1)).front();
    for (const TSheetPart& part : level.Sheets.at(static_cast<std::size_t>(k - 1))) {
        if (part.Strip == strip) {
            return Rgb(*pictures.Find({frontalriss.Window->WindowClass, given}))
                .copy(part.At.X, part.At.Y, size.Width, size.Height);
        }
    }
    return std::nullopt;
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void programs_data() {
        QTest::addColumn<int>("program");
        for (const TProgram& program : Programs()) {
            QTest::addRow("Kubrix%d", program.Number) << program.Number;
        }
    }

    void everyNamedPictureAndNoOther_data() { programs_data(); }

    // Every picture a window, a level, a button or the menu names is embedded at its size (a
    // store's picture fits the slots it is copied into), and nothing else is.
    void everyNamedPictureAndNoOther() {
        QFETCH(int, program);
        const TPictureCatalog pictures(PicturesOf(program));
        const std::map<TPictureRef, TNamed> named = NamedPictures(DescriptionOf(program));
        for (const auto& [ref, expected] : named) {
            const QImage* picture = pictures.Find(ref);
            QVERIFY2(picture != nullptr, qPrintable(Name(ref)));
            const QSize size(expected.Size.Width, expected.Size.Height);
            if (expected.Exactly) {
                QCOMPARE(picture->size(), size);
            } else {
                QVERIFY2(QRect(QPoint(), size).contains(QRect(QPoint(), picture->size())),
                         qPrintable(Name(ref)));
            }
        }
        QCOMPARE(PicturesOf(program).size(), named.size());
    }

    void givenPicturesAreTheAcceptedCandidatesOnTheFrame_data() { programs_data(); }

    // A given picture composed of views is the Normalriss window's empty frame with the
    // candidates its body accepts drawn in where the level places them, black on white.
    void givenPicturesAreTheAcceptedCandidatesOnTheFrame() {
        QFETCH(int, program);
        const TProgramDescription& description = DescriptionOf(program);
        const TPictureCatalog pictures(PicturesOf(program));
        for (const TLevel& level : description.Levels) {
            const TExercise frontalriss =
                ExerciseOf(description, TLayoutFamily::Frontalriss, level.Difficulty);
            const TExercise normalriss =
                ExerciseOf(description, TLayoutFamily::Normalriss, level.Difficulty);
            const std::string& normal = normalriss.Window->WindowClass;
            for (std::size_t k = 1; k <= level.Sheets.size(); ++k) {
                QImage expected =
                    Rgb(*pictures.Find({normal, normalriss.Window->Backgrounds.front().Name}));
                for (const TSheetPart& part : level.Sheets[k - 1]) {
                    const TSelector& strip = normalriss.Setup->Config.Selectors.at(part.Strip);
                    const std::string& candidate =
                        normalriss.Setup->Strips.at(part.Strip)
                            .at(static_cast<std::size_t>(strip.CorrectIndex(static_cast<int>(k)) -
                                                         1));
                    const QImage view = Rgb(*pictures.Find({normal, candidate}));
                    for (int y = 0; y < view.height(); ++y) {
                        for (int x = 0; x < view.width(); ++x) {
                            if (qGray(view.pixel(x, y)) < 128) {
                                expected.setPixel(part.At.X + x, part.At.Y + y, qRgb(0, 0, 0));
                            }
                        }
                    }
                }
                const TPictureRef given{frontalriss.Window->WindowClass,
                                        frontalriss.Setup->Given[k - 1].front()};
                QVERIFY2(Rgb(*pictures.Find(given)) == expected, qPrintable(Name(given)));
            }
        }
    }

    void candidatesShowTheBodiesThatAcceptThem_data() { programs_data(); }

    // A candidate of a Normalriss strip is the view of every body that accepts it and of no
    // other; a candidate no body accepts shows no body; no two candidates are alike.
    void candidatesShowTheBodiesThatAcceptThem() {
        QFETCH(int, program);
        const TProgramDescription& description = DescriptionOf(program);
        const TPictureCatalog pictures(PicturesOf(program));
        int checked = 0;
        for (const TLevel& level : description.Levels) {
            const TExercise normalriss =
                ExerciseOf(description, TLayoutFamily::Normalriss, level.Difficulty);
            const TExerciseSetup& setup = *normalriss.Setup;
            for (std::size_t s = 0; s < setup.Strips.size(); ++s) {
                const TSelector& strip = setup.Config.Selectors[s];
                std::vector<QImage> candidates;
                for (const std::string& control : setup.Strips[s]) {
                    const TPictureRef& ref =
                        std::find_if(setup.Pictures.begin(), setup.Pictures.end(),
                                     [&](const auto& p) { return p.first == control; })
                            ->second;
                    candidates.push_back(Rgb(*pictures.Find(ref)));
                    for (std::size_t d = 0; d + 1 < candidates.size(); ++d) {
                        QVERIFY2(candidates[d] != candidates.back(), qPrintable(Name(ref)));
                    }
                }
                for (int k = 1; k <= setup.Config.BodyCount; ++k) {
                    const QImage& accepted =
                        candidates.at(static_cast<std::size_t>(strip.CorrectIndex(k) - 1));
                    const auto view = BodyView(description, pictures, level, s,
                                               {accepted.width(), accepted.height()}, k);
                    QVERIFY(view.has_value());
                    for (std::size_t c = 1; c <= candidates.size(); ++c) {
                        QCOMPARE(candidates[c - 1].size() == view->size() &&
                                     candidates[c - 1] == *view,
                                 static_cast<int>(c) == strip.CorrectIndex(k));
                        ++checked;
                    }
                }
            }
        }
        QVERIFY(checked > 0);
    }
};

QTEST_GUILESS_MAIN(TestPictures)
#include "tst_pictures.moc"
