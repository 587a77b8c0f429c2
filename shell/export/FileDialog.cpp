#include "shell/export/FileDialog.h"

#include "shell/placement/WindowPlacement.h"

#include <QFileDialog>

namespace kubrix {

std::optional<QString> RunFileDialog(QWidget* parent,
                                     const std::function<void(QFileDialog&)>& prepare) {
    static QFileDialog* const dialog = [] {
        auto* made = new QFileDialog;
        new TWindowPlacement(*made, nullptr);
        return made;
    }();
    // What an earlier use set up is not this one's.
    dialog->setOptions({});
    dialog->setDefaultSuffix({});
    dialog->setWindowTitle({});
    dialog->setNameFilters({});
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    prepare(*dialog);
    // Over the window while it runs; no child of it afterwards, which would destroy it.
    dialog->setParent(parent, dialog->windowFlags());
    const bool accepted = dialog->exec() == QDialog::Accepted;
    dialog->setParent(nullptr, dialog->windowFlags());
    if (!accepted || dialog->selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog->selectedFiles().constFirst();
}

} // namespace kubrix
