#pragma once

#include <QListWidget>
#include <QString>
#include <functional>

class IDialogs;
class TFileListBox;

// The form library's folder list: the folders from the root down to the open folder, then the
// open folder's subfolders (hidden ones left out). A click only highlights an item; a double click
// or Enter opens the highlighted folder. Opening a folder makes it the current directory, shows
// its files in the linked file list, then raises OnChange. A folder that cannot be opened is
// reported in the library's error box and the list stays as it was.
class TDirectoryListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TDirectoryListBox(IDialogs& dialogs, QWidget* parent = nullptr);

    void SetFileList(TFileListBox* list) { fileList_ = list; }
    // The open folder, absolute, without a trailing separator (except the root "/").
    const QString& Directory() const { return folder_; }
    // Opens a folder; asking for the open one does nothing unless `force`. False when it failed.
    bool SetDirectory(const QString& folder, bool force = false);
    // Opens the highlighted item's folder.
    bool OpenHighlighted();
    // Full path of the folder an item stands for.
    QString ItemPath(int row) const;
    int RowOf(const QString& folder) const;

    // Every character key before the list takes it (Enter is '\r'); set it to 0 to swallow it.
    std::function<void(char16_t& key)> OnKeyPress;
    std::function<void()> OnChange;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void fill();

    IDialogs& dialogs_;
    TFileListBox* fileList_ = nullptr;
    QString folder_;
};
