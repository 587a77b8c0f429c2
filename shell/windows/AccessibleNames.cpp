/*
 * Composes spoken names from a view's label or a given caption plus fixed German wording. The
 * functions keep no state, and those that name a view get its text through Label.
 */
#include "shell/windows/AccessibleNames.h"

namespace kubrix {

namespace {

QString Label(TViewKind view) {
    return QString::fromUtf8(ViewKindLabel(view));
}

} // namespace

QString ArrowName(TViewKind strip, TDirection direction) {
    return Label(strip) + (direction == TDirection::Left ? QStringLiteral(": vorheriges Bild")
                                                         : QStringLiteral(": nächstes Bild"));
}

QString CandidateName(TViewKind strip, int number, int count) {
    return QStringLiteral("%1, Bild %2 von %3").arg(Label(strip)).arg(number).arg(count);
}

// With three views the second is preceded by a comma and the third by "und"; a single view gets no
// separator. An empty list would leave only the ending.
QString GivenName(const std::vector<TViewKind>& views) {
    QString list;
    for (std::size_t i = 0; i < views.size(); ++i) {
        if (i > 0) {
            list += i + 1 == views.size() ? QStringLiteral(" und ") : QStringLiteral(", ");
        }
        list += Label(views[i]);
    }
    return list + QStringLiteral(" des Körpers");
}

QString CounterName(const QString& caption, int value) {
    return QStringLiteral("%1: %2").arg(caption).arg(value);
}

QString PercentName(const QString& caption, int percent) {
    return QStringLiteral("%1: %2 Prozent").arg(caption).arg(percent);
}

} // namespace kubrix
