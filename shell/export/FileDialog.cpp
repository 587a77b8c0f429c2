#include "shell/export/FileDialog.h"

#include <QFileDialog>

namespace kubrix {

std::optional<QString> RunFileDialog(QWidget* parent,
                                     const std::function<void(QFileDialog&)>& prepare) {
    static QFileDialog* const dialog = new QFileDialog;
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
