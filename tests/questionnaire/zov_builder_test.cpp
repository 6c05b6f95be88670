/*
 * Fills the questionnaire and answer-file builders with distinctive values and checks the bytes
 * they produce, so that the other tests can rely on them. A question is read back through the
 * record struct, and an answer file is compared byte for byte.
 */
#include "tests/support/zov_builder.h"

#include <gtest/gtest.h>

// The builder writes at file offsets of its own; the record struct must read the same values back.
TEST(ZovBuilder, FieldsLandInTheirRecordFields)
{
    zovtest::Question q("Qu'est-ce qu'un élève ?");
    q.aide = "Aide";
    // In order: colour, height, name, pitch, size and style, as the checks below read them back.
    q.policeQst = {0x00123456, -27, "Times New Roman", 2, 20, 0x0B};
    q.couleurQst = -16;
    q.posQst = {-5, 7, 600, 300};
    q.media = "SON.WAV";
    q.couleurFond = 0x02FFFFFF;
    q.policeProp = {-1, -16, "Arial", 1, 12, 4};
    q.couleurProp = -21;
    q.prop(8).texte = "Dernière";
    q.prop(8).pos = {340, 330, 260, 40};
    // 7 rather than 1 shows that the byte is stored as given and not reduced to a yes or no.
    q.prop(8).juste = 7;
    q.imageQst = "IMAGE.BMP";
    // 17 characters for a field that holds 12.
    q.imageAide = "NOM_TROP_LONG.BMP";
    const std::string bytes = zovtest::RecordBytes(q);
    const TQuestion r = zovtest::ToRecord(q);

    EXPECT_EQ(bytes.size(), 1380u);
    // The builder takes UTF-8 and stores code page 1252, where é is the single byte E9 and è is
    // E8.
    EXPECT_EQ(r.Texte.view(), "Qu'est-ce qu'un \xE9l\xE8ve ?");
    EXPECT_EQ(r.Aide.view(), "Aide");
    EXPECT_EQ(r.PoliceQst.Color, 0x00123456);
    EXPECT_EQ(r.PoliceQst.Height, -27);
    EXPECT_EQ(r.PoliceQst.Name.view(), "Times New Roman");
    EXPECT_EQ(r.PoliceQst.Pitch, 2);
    EXPECT_EQ(r.PoliceQst.Size, 20);
    EXPECT_EQ(r.PoliceQst.Style, 0x0B);
    EXPECT_EQ(r.CouleurQst, -16);
    EXPECT_EQ(r.PosQst.Left, -5);
    EXPECT_EQ(r.PosQst.Height, 300);
    EXPECT_EQ(r.Media.view(), "SON.WAV");
    EXPECT_EQ(r.CouleurFond, 0x02FFFFFF);
    EXPECT_EQ(r.PoliceProp.Color, -1);
    EXPECT_EQ(r.PoliceProp.Name.view(), "Arial");
    EXPECT_EQ(r.CouleurProp, -21);
    EXPECT_EQ(r.Props[0].Texte.view(), "Proposition 1");
    EXPECT_EQ(r.Props[0].Juste, 1);
    // Proposal 5 was not touched above, so these are the builder's default positions.
    EXPECT_EQ(r.Props[4].Left, 340);
    EXPECT_EQ(r.Props[4].Top, 120);
    EXPECT_EQ(r.Props[7].Texte.view(), "Derni\xE8re");
    EXPECT_EQ(r.Props[7].Top, 330);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1353]), 7);  // Juste of proposal 8
    EXPECT_EQ(r.ImageQst.view(), "IMAGE.BMP");
    EXPECT_EQ(r.ImageAide.view(), "NOM_TROP_LON");  // cut to the field's capacity
}

TEST(ZovBuilder, AnswerFileBytes)
{
    // The explicit length keeps the zero byte of the masks. The six lines take 5 + 7 + 3 + 3 + 3 +
    // 4 = 25 bytes with their CR LF, and the 0D inside the masks is written as it is.
    zovtest::Rep rep{"Zoé", "T.ZOV", "d", "f", "1", std::string("\x0D\x00", 2)};
    EXPECT_EQ(zovtest::RepBytes(rep), std::string("Zo\xE9\r\nT.ZOV\r\nd\r\nf\r\n1\r\n\x0D\x00\r\n", 25));
}
