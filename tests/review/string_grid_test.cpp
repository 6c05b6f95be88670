#include <QHeaderView>

#include "platform/label.h"
#include "review/string_grid.h"
#include "tests/review/form_fixture.h"

namespace {

using reviewtest::Q;

struct Grille : reviewtest::Forms {
    // Loads the questionnaire into the state and shows the answer file in the grid.
    void affiche(const std::vector<zovtest::Question>& qs, const std::string& masques,
                 const std::string& name = "X1.REP")
    {
        const std::string path = zov("TEST.ZOV", qs);
        commun.Q.NomQuestionnaire = path;
        ASSERT_TRUE(Lit_Questionnaire(commun.Q, dialogs));
        rep(name, "ELEVE", "TEST.ZOV", masques);
        commun.NomReponses = name;
        main->Affiche_Reponses();
    }
    QString cell(int c, int r) const { return main->tableau->Cells(c, r); }
};

TEST_F(Grille, ShowsChosenAndCorrectProposalsInEightRowsPerQuestion)
{
    // P1 chosen and correct, P2 correct and forgotten, P3 chosen and wrong; no proposals 4 to 8.
    std::vector<zovtest::Question> qs = {Q("Capitale ?", 3, {1, 2})};
    qs[0].texte = "Où est Zoé ?";
    affiche(qs, "\x05");
    ASSERT_TRUE(dialogs.boxes.empty());
    TStringGrid& g = *main->tableau;
    EXPECT_EQ(g.RowCount(), 162);
    EXPECT_EQ(g.ColCount(), 3);
    EXPECT_EQ(cell(0, 0), QString::fromUtf8("Questions posées"));
    EXPECT_EQ(cell(1, 0), QString::fromUtf8("® = Réponse proposée"));
    EXPECT_EQ(cell(2, 0), "Solutions");
    EXPECT_EQ(cell(0, 1), QString::fromUtf8("1-Où est Zoé ?"));
    const std::vector<std::pair<QString, QString>> rows = {
        {QString::fromUtf8("® P1"), QString::fromUtf8("«")},
        {"P2", QString::fromUtf8("«")},
        {QString::fromUtf8("® P3"), " "},
        {"  ", " "},
        {"  ", " "},
        {"  ", " "},
        {"  ", " "},
        {"  ", " "},
    };
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(cell(1, k), rows[k - 1].first);
        EXPECT_EQ(cell(2, k), rows[k - 1].second);
        if (k > 1) {
            EXPECT_EQ(cell(0, k), "");
        }
    }
    EXPECT_EQ(cell(0, 9), "");
    EXPECT_EQ(commun.C.NbBonnes, 1);
    EXPECT_EQ(commun.C.NbMauvaises, 1);
    EXPECT_EQ(commun.C.NbOubliees, 1);
    EXPECT_EQ(main->Debut->caption(), "21/12/2026 10:00:00");
    EXPECT_EQ(main->Fin->caption(), "21/12/2026 10:05:00");
}

TEST_F(Grille, ChosenProposalWithoutTextAndNothingChosen)
{
    std::vector<zovtest::Question> qs = {Q("A", 2, {1, 2}), Q("B", 2, {1})};
    qs[0].prop(8).juste = 1;  // no text, correct
    affiche(qs, std::string("\x00\x80", 2));
    EXPECT_EQ(cell(1, 8), "  ");
    EXPECT_EQ(cell(2, 8), QString::fromUtf8("«"));
    EXPECT_EQ(cell(1, 16), QString::fromUtf8("®   "));  // chosen, empty: the mark and three spaces
    EXPECT_EQ(commun.C.NbBonnes, 0);
    EXPECT_EQ(commun.C.NbMauvaises, 1);
    EXPECT_EQ(commun.C.NbOubliees, 4);
}

TEST_F(Grille, TwentyQuestionsThenFiveLeaveTheRowsAfterEmpty)
{
    std::vector<zovtest::Question> vingt;
    for (int q = 1; q <= 20; ++q) vingt.push_back(Q("Q" + std::to_string(q), 8, {1}));
    std::string masques(20, '\x01');
    masques[10] = '\x0D';  // question 11: proposals 1, 3 and 4
    masques[11] = '\x1A';  // question 12: proposals 2, 4 and 5
    masques[12] = '\x0A';  // question 13: proposals 2 and 4
    affiche(vingt, masques, "VINGT1.REP");
    EXPECT_EQ(cell(0, 8 * 11 + 1), "12-Q12");
    auto chosen = [&](int q) {
        std::vector<int> ks;
        for (int k = 1; k <= 8; ++k)
            if (cell(1, 8 * (q - 1) + k).startsWith(QString::fromUtf8("® "))) ks.push_back(k);
        return ks;
    };
    EXPECT_EQ(chosen(11), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(chosen(12), (std::vector<int>{2, 4, 5}));
    EXPECT_EQ(chosen(13), (std::vector<int>{2, 4}));
    EXPECT_EQ(chosen(14), (std::vector<int>{1}));
    EXPECT_EQ(chosen(20), (std::vector<int>{1}));
    EXPECT_EQ(cell(1, 160), "P8");
    EXPECT_EQ(cell(1, 161), "");

    affiche(std::vector<zovtest::Question>(5, Q("Cinq", 2, {1})), std::string(5, '\x01'), "CINQ1.REP");
    EXPECT_EQ(cell(1, 40), "  ");
    for (int r = 41; r < 162; ++r)
        for (int c = 0; c < 3; ++c) ASSERT_EQ(cell(c, r), "") << c << "," << r;
}

// The grid always has a selected row, the first after the header at start; a new file keeps it.
TEST_F(Grille, SelectedRowFromTheStartAndKeptByTheNextFile)
{
    TStringGrid& g = *main->tableau;
    const auto selected = [&] {
        const QModelIndexList rows = g.selectionModel()->selectedRows();
        return rows.size() == 1 ? rows[0].row() + 1 : -1;  // grid rows count the header
    };
    EXPECT_EQ(selected(), 1);
    affiche({Q("A", 2, {1}), Q("B", 2, {1})}, "\x01\x01");
    EXPECT_EQ(selected(), 1);
    g.selectRow(9 - 1);
    rep("Y1.REP", "AUTRE", "TEST.ZOV", "\x02\x02");
    commun.NomReponses = "Y1.REP";
    main->Affiche_Reponses();
    ASSERT_EQ(main->Nom->caption(), "AUTRE");
    EXPECT_EQ(selected(), 9);
}

TEST_F(Grille, RefusedFileLeavesGridLabelsAndCounts)
{
    affiche({Q("A", 2, {1})}, "\x01");
    rep("AUTRE1.REP", "AUTRE", "AUTRE.ZOV", "\x02");
    commun.NomReponses = "AUTRE1.REP";
    main->Affiche_Reponses();
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Correspondance des fichiers ZOV et REP incorrecte"});
    EXPECT_EQ(main->Nom->caption(), "ELEVE");
    EXPECT_EQ(main->Nom_Rpp->caption(), "X1.REP");
    EXPECT_EQ(cell(1, 1), QString::fromUtf8("® P1"));
    EXPECT_EQ(commun.C.NbBonnes, 1);
    EXPECT_EQ(commun.C.NbMauvaises, 0);
}

}  // namespace

// A text longer than its cell is cut at the cell's edge, not ended with an ellipsis: the part shown
// is the same as in a cell wide enough for the whole text.
TEST(StringGrid, LongTextsAreClippedNotElided)
{
    const QString longText = QString::fromUtf8("Une proposition bien plus longue que sa colonne");
    // The first 96 pixels of column 1 in row 0 (the header row) or another row.
    auto cellImage = [&](int width, int row) {
        TStringGrid g(3, 4);
        g.resize(1200, 200);
        g.setColumnWidth(1, width);
        g.SetCells(1, row, longText);
        g.show();
        QHeaderView* header = g.horizontalHeader();
        QWidget* view = row == 0 ? header->viewport() : g.viewport();
        const QRect cell = row == 0 ? QRect(header->sectionViewportPosition(1), 0, 96, header->height())
                                    : g.visualRect(g.model()->index(row - 1, 1));
        return view->grab(QRect(cell.x(), cell.y(), 96, cell.height())).toImage();
    };
    for (int row : {0, 2}) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(cellImage(100, row) == cellImage(1000, row));
    }
}
