/*
 * Reads presets from one or more QSettings sources and merges them with the command line into
 * start options. ReadSiteSettings opens the platform's sources in order of precedence and hands
 * them to SettingsFrom, which settles each key on its own through FirstUsable. A value that cannot
 * be used counts as absent, so the next source or the default takes over.
 */
#include "shell/settings/SiteSettings.h"

#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string_view>

namespace kubrix {

namespace {

// A switch as the policy editor writes it (a DWORD 0 or 1) or as an administrator types it into
// the configuration file.
std::optional<bool> Switch(const QVariant& value) {
    // Going through text lets a number 1 and a typed " True " meet in the same comparison.
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("1") || text == QLatin1String("true")) {
        return true;
    }
    if (text == QLatin1String("0") || text == QLatin1String("false")) {
        return false;
    }
    return std::nullopt;
}

// Read turns a QVariant into an optional, and an empty one moves the search on: with "maybe" in
// the first source and 1 in the second, Switch yields true. A usable false also ends the search,
// as the optional is tested and not its content.
template <typename Read>
auto FirstUsable(std::span<QSettings* const> sources, const QString& key, Read read)
    -> decltype(read(QVariant())) {
    for (QSettings* source : sources) {
        const QVariant value = source->value(key);
        if (value.isValid()) {
            if (auto usable = read(value)) {
                return usable;
            }
        }
    }
    return {};
}

std::optional<QString> Folder(const QVariant& value) {
    const QString folder = ExpandedFolder(value.toString().trimmed());
    return folder.isEmpty() ? std::nullopt : std::optional(folder);
}

bool Asked(int argc, const char* const* argv, std::string_view option) {
    // Skips the program's name; the min keeps the range valid when argc is 0. Arguments must match
    // the option exactly.
    return std::any_of(argv + std::min(argc, 1), argv + argc,
                       [option](const char* argument) { return argument == option; });
}

} // namespace

TSiteSettings SettingsFrom(std::span<QSettings* const> sources) {
    TSiteSettings settings;
    settings.KeyboardMode =
        FirstUsable(sources, QStringLiteral("KeyboardMode"), Switch).value_or(false);
    // The key says whether the view is on, the field whether it is off, so an unset key defaults
    // to true and leaves the field false.
    settings.BodyViewOff = !FirstUsable(sources, QStringLiteral("BodyView"), Switch).value_or(true);
    settings.SaveFolder =
        FirstUsable(sources, QStringLiteral("SaveFolder"), Folder).value_or(QString());
    return settings;
}

TSiteSettings ReadSiteSettings() {
#ifdef Q_OS_WIN
    // Opened at a key that always exists: QSettings would create a missing key it is opened at.
    std::array<std::unique_ptr<QSettings>, 2> sources{
        std::make_unique<QSettings>(QStringLiteral("HKEY_LOCAL_MACHINE\\Software"),
                                    QSettings::NativeFormat),
        std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\Software"),
                                    QSettings::NativeFormat)};
    // The keys are then read relative to this group, as SettingsFrom expects.
    for (const auto& source : sources) {
        source->beginGroup(QStringLiteral("Policies/Kubrix"));
    }
#else
    std::array<std::unique_ptr<QSettings>, 1> sources{
        std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::SystemScope,
                                    QStringLiteral("Kubrix"), QStringLiteral("Kubrix"))};
    // Only Kubrix's own file, not a file of the same organisation's name beside it.
    sources.front()->setFallbacksEnabled(false);
#endif
    // Plain pointers for the span; the sources array keeps ownership and outlives the call below.
    std::array<QSettings*, sources.size()> read{};
    std::transform(sources.begin(), sources.end(), read.begin(),
                   [](const auto& source) { return source.get(); });
    return SettingsFrom(read);
}

// Copies the text between the matches and puts each variable's value in place of its match: with
// HOME as /home/a, "%HOME%/work" becomes "/home/a/work". A lone percent sign matches nothing and
// stays.
QString ExpandedFolder(const QString& folder) {
    static const QRegularExpression variable(QStringLiteral("%([^%]+)%"));
    QString expanded;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : variable.globalMatch(folder)) {
        const QString value = qEnvironmentVariable(match.captured(1).toLocal8Bit().constData());
        // A variable set to nothing is treated like an unset one. Dropping it instead would turn
        // "%NAME%/work" into "/work", an absolute path nobody meant.
        if (value.isEmpty()) {
            return {};
        }
        expanded += folder.mid(from, match.capturedStart() - from) + value;
        from = match.capturedEnd();
    }
    expanded += folder.mid(from);
    // Tested after the replacement, since the absolute part may come from a variable.
    if (expanded.isEmpty() || !QDir::isAbsolutePath(expanded)) {
        return {};
    }
    // Separators are converted first because cleanPath works on forward slashes.
    return QDir::cleanPath(QDir::fromNativeSeparators(expanded));
}

// The options work in one direction only: no argument turns off a keyboard mode the site has set
// or brings back a body view it has switched off.
TStartOptions StartOptions(int argc, const char* const* argv, const TSiteSettings& site) {
    return {Asked(argc, argv, "--tastatur") || site.KeyboardMode,
            !Asked(argc, argv, "--ohne-koerper") && !site.BodyViewOff};
}

} // namespace kubrix
