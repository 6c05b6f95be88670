#include "review/string_grid.h"

#include <QHeaderView>

TStringGrid::TStringGrid(int colCount, int rowCount, QWidget* parent) : QTableWidget(parent)
{
    // Rows and columns come while both headers are hidden: a visible header measures every section's
    // label, in a bold variant of the font the grid has before its owner gives it its own.
    verticalHeader()->hide();
    horizontalHeader()->hide();
    setColumnCount(colCount);
    setRowCount(rowCount - 1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    for (int c = 0; c < colCount; ++c) setHorizontalHeaderItem(c, new QTableWidgetItem());
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setShowGrid(true);
    setWordWrap(false);
    // A text longer than its cell is cut at the cell's edge, as the form library's grid drew it.
    setTextElideMode(Qt::ElideNone);
    // Like the form library's grid, the first row after the header starts as the selected one.
    if (rowCount > 1) setCurrentCell(0, 0);
    horizontalHeader()->show();
}

QString TStringGrid::Cells(int col, int row) const
{
    const QTableWidgetItem* it = row == 0 ? horizontalHeaderItem(col) : item(row - 1, col);
    return it ? it->text() : QString();
}

void TStringGrid::SetCells(int col, int row, const QString& text)
{
    if (row == 0) {
        horizontalHeaderItem(col)->setText(text);
        return;
    }
    QTableWidgetItem* it = item(row - 1, col);
    if (!it) {
        if (text.isEmpty()) return;
        it = new QTableWidgetItem();
        setItem(row - 1, col, it);
    }
    it->setText(text);
}
