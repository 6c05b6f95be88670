#pragma once

#include <QString>
#include <QTableWidget>

// A string grid whose row 0 is the fixed header row (shown as the column headers, so it stays in
// view while the other rows scroll). Cells are addressed as the form library did: column, then row.
class TStringGrid : public QTableWidget {
    Q_OBJECT
public:
    TStringGrid(int colCount, int rowCount, QWidget* parent = nullptr);

    int RowCount() const { return rowCount() + 1; }
    int ColCount() const { return columnCount(); }
    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString& text);
};
