/*
 * Shows the path to a folder as indented rows with its subfolders beneath, and moves elsewhere on
 * a double click, Enter or a call. These routes meet in SetDirectory, which validates the folder,
 * rebuilds the rows with fill, updates the linked file list and then calls OnChange. Rows carry
 * their full path as item data, so the indented text never has to be parsed.
 */
#include "platform/dir_list.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/core/idialogs.h"
#include "platform/file_list.h"

namespace {

constexpr int kPathRole = Qt::UserRole;

}  // namespace

TDirectoryListBox::TDirectoryListBox(IDialogs& dialogs, QWidget* parent)
    : QListWidget(parent), dialogs_(dialogs)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
}

bool TDirectoryListBox::SetDirectory(const QString& folder, bool force)
{
    // One absolute, cleaned form lets paths be compared as plain text, here and in RowOf.
    const QString wanted = QDir::cleanPath(QDir(folder).absolutePath());
    if (wanted == folder_ && !force) return true;
    const QFileInfo info(wanted);
    // setCurrent changes the directory of the whole process, so it is tried only after the folder
    // test; folder_ and the rows change only once it succeeds.
    if (!info.isDir() || !QDir::setCurrent(wanted)) {
        dialogs_.Erreur(QString("Impossible d'ouvrir le répertoire \"%1\".").arg(wanted).toStdString());
        return false;
    }
    folder_ = wanted;
    fill();
    if (fileList_) fileList_->SetDirectory(folder_);
    if (OnChange) OnChange();
    return true;
}

void TDirectoryListBox::fill()
{
    clear();
    // The folders from the root down to the open one, each one step further in, then its subfolders.
    QStringList chain;
    // Climbing puts each parent in front: /usr/share gives /, /usr, /usr/share.
    for (QDir d(folder_);;) {
        chain.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp()) break;
    }
    int depth = 0;
    for (const QString& path : chain) {
        const QString name = path == "/" ? QStringLiteral("/") : QFileInfo(path).fileName();
        auto* it = new QListWidgetItem(QString(depth * 2, u' ') + name, this);
        it->setData(kPathRole, path);
        ++depth;
    }
    // Taken before the subfolders are added, so the last row is still the open folder.
    const int open = count() - 1;
    const QStringList subs =
        QDir(folder_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& sub : subs) {
        auto* it = new QListWidgetItem(QString(depth * 2, u' ') + sub, this);
        it->setData(kPathRole, QDir(folder_).absoluteFilePath(sub));
    }
    setCurrentRow(open);
}

QString TDirectoryListBox::ItemPath(int row) const
{
    const QListWidgetItem* it = item(row);
    return it ? it->data(kPathRole).toString() : QString();
}

int TDirectoryListBox::RowOf(const QString& folder) const
{
    const QString wanted = QDir::cleanPath(QDir(folder).absolutePath());
    for (int i = 0; i < count(); ++i)
        if (ItemPath(i) == wanted) return i;
    return -1;
}

bool TDirectoryListBox::OpenHighlighted()
{
    const int row = currentRow();
    if (row < 0) return false;
    // ItemPath returns its own string, which outlives the items that fill deletes.
    return SetDirectory(ItemPath(row));
}

void TDirectoryListBox::keyPressEvent(QKeyEvent* e)
{
    const QString text = e->text();
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // Keys without text, such as the arrows, give 0 and skip OnKeyPress.
    char16_t key = enter ? u'\r' : (text.isEmpty() ? 0 : text[0].unicode());
    if (key != 0 && OnKeyPress) {
        OnKeyPress(key);
        // Only 0 has an effect; any other new value is dropped, since the list receives the
        // original event.
        if (key == 0) {
            e->accept();
            return;
        }
    }
    if (enter) {
        OpenHighlighted();
        e->accept();
        return;
    }
    QListWidget::keyPressEvent(e);
}

void TDirectoryListBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    QListWidget::mouseDoubleClickEvent(e);
    if (itemAt(e->position().toPoint())) OpenHighlighted();
}
