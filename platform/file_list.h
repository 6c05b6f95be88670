#pragma once

#include <QListWidget>
#include <QString>
#include <functional>

// The form library's file list: the names (without folder) of the files of one folder that match
// a mask such as "*.ZOV", the letter case ignored, sorted by name. Hidden files and folders are not
// listed. At most one name is selected.
class TFileListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TFileListBox(QWidget* parent = nullptr);

    void SetMask(const QString& mask);
    // Reads the folder's names again.
    void SetDirectory(const QString& folder);

    // Index of the selected name, -1 when none.
    int ItemIndex() const;
    void SetItemIndex(int index);
    // The selected name, empty when none.
    QString FileName() const;
    QStringList Names() const;

    std::function<void()> OnDblClick;

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QString mask_ = QStringLiteral("*.*");
    QString folder_;
};
