/*
 * Loads questionnaire files of chosen sizes and contents and checks the state, the table and the
 * dialog boxes they leave. Lit_Questionnaire works from the name held in the state and reports
 * trouble through the dialogs, while ParseQuestionnaire does the record splitting on bytes in
 * memory and only returns a result and a count. Opening and closing are also called on their own,
 * in that order, to look at the descriptor between them. Table entries are numbered from 1.
 */
#include "questionnaire/core/questionnaire_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>

#include "tests/support/fake_dialogs.h"
#include "tests/support/fifo_guard.h"
#include "tests/support/temp_folder.h"
#include "tests/support/zov_builder.h"

namespace {

const char* const kOpenError = "Erreur à l'ouverture du fichier";
const char* const kReadError = "Erreur en lecture du fichier.";

// Gives whole records followed by extra filler bytes. An extra below 1380 stands for a last record
// cut short, and Bytes(0, 1) is a lone filler byte.
std::string Bytes(int records, std::size_t extra = 0)
{
    return zovtest::ZovBytes(zovtest::DefaultQuestions(records)) + std::string(extra, 'x');
}

struct LoadCase {
    const char* name;
    std::string bytes;
    bool loaded;
    // The count expected after the call, which a failed read or an empty file brings down to 0.
    int nbQuestions;
    std::vector<std::string> boxes;
};

}  // namespace

TEST(LitQuestionnaire, FileSizes)
{
    // A file loads when it holds 1 to 20 whole records of 1380 bytes. One bad tail refuses the
    // whole file: 2 x 1380 + 100 = 2860 bytes keeps neither of its two complete records. An empty
    // file fails too, but without a box.
    const LoadCase cases[] = {
        {"one record", Bytes(1), true, 1, {}},
        {"twenty records", Bytes(20), true, 20, {}},
        {"twenty-one records", Bytes(21), false, 0, {kReadError}},
        {"a last record cut short", Bytes(2, 100), false, 0, {kReadError}},
        {"less than one record", std::string(1379, '\0'), false, 0, {kReadError}},
        {"empty file", "", false, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        zovtest::WriteBytes(dir / "TEST.ZOV", c.bytes);
        EtatQuestionnaire etat;
        etat.Questions = std::make_unique<TQuestions>();
        etat.NomQuestionnaire = dir / "TEST.ZOV";
        // Leftovers of an earlier questionnaire. 7 is not an expected count in the table and 4 is
        // not the 1 a load sets, so a value that was not written shows up.
        etat.NbQuestions = 7;
        etat.NumQuestion = 4;
        FakeDialogs dialogs;

        EXPECT_EQ(Lit_Questionnaire(etat, dialogs), c.loaded);
        EXPECT_EQ(etat.NbQuestions, c.nbQuestions);
        EXPECT_EQ(etat.NumQuestion, c.loaded ? 1 : 4);  // kept when the load fails
        EXPECT_EQ(dialogs.texts(), c.boxes);
        // The descriptor must be back at -1 on success and on failure alike.
        EXPECT_EQ(etat.FichierQuestionnaire, -1);
        for (const auto& b : dialogs.boxes) EXPECT_EQ(b.kind, FakeDialogs::Kind::Erreur);
        if (c.loaded) {
            // With entries numbered from 1, this index is the last record, which proves the read
            // went to the end of the file.
            EXPECT_EQ((*etat.Questions)[c.nbQuestions].Texte.view(),
                      "Question " + std::to_string(c.nbQuestions));
        }
    }
}

// A failed open leaves the count, the position and the table as they were, unlike a failed read,
// which sets the count to 0.
TEST(LitQuestionnaire, MissingFileKeepsTheQuestionnaireLoadedBefore)
{
    TempFolder dir;
    zovtest::WriteZov(dir / "A.ZOV", zovtest::DefaultQuestions(3));
    EtatQuestionnaire etat;
    etat.Questions = std::make_unique<TQuestions>();
    etat.NomQuestionnaire = dir / "A.ZOV";
    FakeDialogs dialogs;
    ASSERT_TRUE(Lit_Questionnaire(etat, dialogs));
    // Moved off 1, the value a load sets, so that a reset by the failed calls would be seen.
    etat.NumQuestion = 2;

    // On POSIX systems open() accepts a folder for reading, so refusing one takes more than
    // checking that the open succeeded.
    for (const std::string& path : {dir / "ABSENT.ZOV", dir.str()}) {  // a folder does not open either
        etat.NomQuestionnaire = path;
        EXPECT_FALSE(Lit_Questionnaire(etat, dialogs));
        EXPECT_EQ(etat.NbQuestions, 3);
        EXPECT_EQ(etat.NumQuestion, 2);
        EXPECT_EQ((*etat.Questions)[3].Texte.view(), "Question 3");
    }
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{kOpenError, kOpenError}));
}

// A plain open of a FIFO for reading blocks until something opens it for writing, which would hang
// the program on such a name. It has to be refused with the same box as a file that does not open.
TEST(LitQuestionnaire, ANamedPipeIsRefusedWithoutWaitingOnIt)
{
    TempFolder dir;
    FifoGuard fifo(dir / "X.ZOV");
    EtatQuestionnaire etat;
    etat.Questions = std::make_unique<TQuestions>();
    etat.NomQuestionnaire = fifo.path();
    FakeDialogs dialogs;
    EXPECT_FALSE(Lit_Questionnaire(etat, dialogs));
    EXPECT_FALSE(fifo.Released()) << "the open waited for a writer";
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{kOpenError});
    EXPECT_EQ(etat.FichierQuestionnaire, -1);
}

TEST(LitQuestionnaire, RecordsLoadByteForByte)
{
    // Bytes behind each text, an empty proposal marked correct and colour -16 are all kept as stored.
    zovtest::Question q("Court");
    q.prop(3).texte = "";
    q.prop(3).juste = 1;
    q.couleurQst = -16;
    q.couleurProp = -16;
    std::string bytes = zovtest::RecordBytes(q);
    // The marker is neither zero nor a space, so a load that blanked or padded the unused bytes
    // would differ in the memcmp below.
    for (std::size_t at : {6u, 50u, 120u, 360u + 20, 474u + 30, 1360u}) bytes[at] = static_cast<char>(0xA5);
    TempFolder dir;
    zovtest::WriteBytes(dir / "T.ZOV", bytes);
    EtatQuestionnaire etat;
    etat.Questions = std::make_unique<TQuestions>();
    etat.NomQuestionnaire = dir / "T.ZOV";
    FakeDialogs dialogs;

    ASSERT_TRUE(Lit_Questionnaire(etat, dialogs));
    const TQuestion& r = (*etat.Questions)[1];
    // Comparing raw memory holds only while the record struct has exactly the file's layout, with
    // no padding between its fields.
    EXPECT_EQ(std::memcmp(&r, bytes.data(), RecordSize), 0);
    EXPECT_EQ(r.Texte.view(), "Court");
    // The builder's prop(3) is Props[2] here: the builder counts proposals from 1, the record's
    // array from 0.
    EXPECT_EQ(r.Props[2].Texte.view(), "");
    EXPECT_EQ(r.Props[2].Juste, 1);
    EXPECT_EQ(r.CouleurQst, -16);
}

TEST(LitQuestionnaire, OpensReadOnly)
{
    TempFolder dir;
    zovtest::WriteZov(dir / "RO.ZOV", zovtest::DefaultQuestions(2));
    // Without write permission, an ordinary user's open for reading and writing would fail at
    // once.
    ASSERT_EQ(::chmod((dir / "RO.ZOV").c_str(), 0444), 0);
    EtatQuestionnaire etat;
    etat.NomQuestionnaire = dir / "RO.ZOV";
    FakeDialogs dialogs;

    ASSERT_TRUE(Ouvre_Questionnaire(etat, dialogs));
    // Running as root ignores the file's mode, so the descriptor's own mode is what proves it.
    EXPECT_EQ(::fcntl(etat.FichierQuestionnaire, F_GETFL) & O_ACCMODE, O_RDONLY);
    EXPECT_TRUE(Ferme_Questionnaire(etat, dialogs));
    EXPECT_TRUE(dialogs.boxes.empty());

    // A table the caller forgot to allocate is made rather than written through a null pointer.
    EXPECT_TRUE(Lit_Questionnaire(etat, dialogs));
    ASSERT_TRUE(etat.Questions);
    EXPECT_EQ(etat.NbQuestions, 2);
}

TEST(FermeQuestionnaire, FailureShowsItsBox)
{
    // A state in which nothing was opened has no descriptor to close, which is enough to make the
    // close fail.
    EtatQuestionnaire etat;
    FakeDialogs dialogs;
    EXPECT_FALSE(Ferme_Questionnaire(etat, dialogs));
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].kind, FakeDialogs::Kind::Erreur);
    EXPECT_EQ(dialogs.boxes[0].text, "Impossible de fermer le fichier...");
}

TEST(ParseQuestionnaire, Sizes)
{
    struct Case {
        std::size_t size;
        ParseResult result;
        std::size_t n;
    };
    // The count tells how many whole records were taken even when the result is an error: 21
    // records give ReadError with 20, the table's capacity, and 2860 bytes give ReadError with 2.
    const Case cases[] = {
        {0, ParseResult::Empty, 0},
        {1380, ParseResult::Ok, 1},
        {20 * 1380, ParseResult::Ok, 20},
        {21 * 1380, ParseResult::ReadError, 20},
        {2 * 1380 + 100, ParseResult::ReadError, 2},
        {1, ParseResult::ReadError, 0},
    };
    for (const auto& c : cases) {
        // Splits the size back into records and filler: 2860 / 1380 gives 2 records and 100 bytes
        // over.
        const std::string bytes = Bytes(static_cast<int>(c.size / 1380), c.size % 1380);
        TQuestions table;
        const ParsedRecords parsed = ParseQuestionnaire(std::as_bytes(std::span(bytes)), table);
        EXPECT_EQ(parsed.result, c.result) << c.size;
        EXPECT_EQ(parsed.count, c.n) << c.size;
        // Records read before the error must be in the table; with a count of 0 there is no entry
        // to look at.
        if (c.n > 0) {
            EXPECT_EQ(table[c.n].Texte.view(), "Question " + std::to_string(c.n));
        }
    }
}
