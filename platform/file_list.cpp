/*
 * Lists the files of one folder that match a mask and reports the selected name. SetDirectory
 * reads, filters, sorts and shows the names, and SetMask runs it again once a folder is known.
 * ItemIndex looks at the selection, not the current row, and a refill leaves nothing selected.
 */
#include "platform/file_list.h"

#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <algorithm>

#include "platform/core/dosnames.h"

TFileListBox::TFileListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void TFileListBox::SetMask(const QString& mask)
{
    mask_ = mask;
    // Without a folder the mask is only stored, because QDir takes an empty path as the current
    // directory.
    if (!folder_.isEmpty()) SetDirectory(folder_);
}

void TFileListBox::SetDirectory(const QString& folder)
{
    folder_ = folder;
    clear();
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    QStringList names;
    const std::string pattern = mask_.toStdString();
    for (const QFileInfo& f : entries)
        if (dosnames::MatchesWildcard(pattern, f.fileName().toStdString())) names << f.fileName();
    // Names that differ only in case compare equal and keep the order of the directory listing.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    addItems(names);
    setCurrentRow(-1);
    clearSelection();
}

int TFileListBox::ItemIndex() const
{
    const auto sel = selectedItems();
    return sel.isEmpty() ? -1 : row(sel.front());
}

void TFileListBox::SetItemIndex(int index)
{
    // An index out of range clears the selection, so the -1 that ItemIndex returns for none can be
    // passed back.
    if (index < 0 || index >= count()) {
        clearSelection();
        setCurrentRow(-1);
        return;
    }
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

QString TFileListBox::FileName() const
{
    const int i = ItemIndex();
    return i < 0 ? QString() : item(i)->text();
}

QStringList TFileListBox::Names() const
{
    QStringList n;
    for (int i = 0; i < count(); ++i) n << item(i)->text();
    return n;
}

void TFileListBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    QListWidget::mouseDoubleClickEvent(e);
    if (itemAt(e->position().toPoint()) && OnDblClick) OnDblClick();
}
