// The question page of TF_MAIN: laying a record out, finishing the display, the picture, the
// answer capture and storing the page back into the record.
#include "platform/ansi_text.h"
#include "platform/core/ansi.h"
#include "platform/core/dosnames.h"
#include "platform/core/idialogs.h"
#include "platform/label.h"
#include "questionnaire/core/u_commun.h"
#include "runner/cursors.h"
#include "runner/file_lookup.h"
#include "runner/image/image_loader.h"
#include "runner/r_main.h"
#include "runner/r_outils.h"

#include <QFileInfo>
#include <QLabel>
#include <QPixmap>

namespace {

// A record from a bad file is laid out with safe values instead of half laid out.
colors::TColor Sure(colors::TColor c, colors::TColor defaut) { return colors::IsValid(c) ? c : defaut; }
std::uint8_t PasSur(std::uint8_t pitch) { return pitch <= fonts::fpFixed ? pitch : fonts::fpDefault; }

void AppliquePolice(Label* l, const TPolice& p)
{
    fonts::LogicalFont f = l->logicalFont();
    f.setColor(Sure(p.Color, colors::clBlack));
    f.setHeight(p.Height);
    f.setName(ansi::ToQString(p.Name.view()));
    f.setPitch(PasSur(p.Pitch));
    f.setSize(p.Size);
    f.setStyle(p.Style);
    l->setLogicalFont(f);
}

void StockePolice(const Label* l, TPolice& p)
{
    const fonts::LogicalFont& f = l->logicalFont();
    p.Color = f.color();
    p.Name = ansi::FromQString(f.name());
    p.Height = static_cast<std::int16_t>(f.height());
    p.Pitch = f.pitch();
    p.Size = static_cast<std::int16_t>(f.size());
    p.Style = f.style();
}

void AppliqueCouleur(Label* l, colors::TColor c)
{
    l->setColor(c);
    l->setTransparent(c == colors::clBtnFace);
}

template <typename Pos>
void Place(Label* l, const Pos& p)
{
    l->setGeometry(p.Left, p.Top, p.Width, p.Height);
}

template <typename Pos>
void StockePlace(const Label* l, Pos& p)
{
    const QRect g = l->geometry();
    p.Left = static_cast<std::int16_t>(g.x());
    p.Top = static_cast<std::int16_t>(g.y());
    p.Width = static_cast<std::int16_t>(g.width());
    p.Height = static_cast<std::int16_t>(g.height());
}

// The three characters after the first "." of the media name, or its first three without one.
std::string CleMedia(std::string_view media)
{
    const auto point = media.find('.');
    return std::string(point == std::string_view::npos ? media.substr(0, 3) : media.substr(point + 1, 3));
}

int CurseurMedia(std::string_view media)
{
    const std::string cle = CleMedia(media);
    if (cle == "AVI" || cle == "MMM" || cle == "FLI" || cle == "MOV") return TableCurseurs::Projecteur;
    if (cle == "WAV" || cle == "MID") return TableCurseurs::HautParleur;
    return TableCurseurs::Defaut;
}

}  // namespace

void TF_MAIN::setCouleur(colors::TColor c)
{
    couleur_ = c;
    QPalette p = palette();
    p.setColor(QPalette::Window, colors::ToQColor(c));
    setPalette(p);
}

std::string TF_MAIN::cheminDansQuestionnaire(const std::string& nom) const
{
    // Names from a record are bare names.
    return CheminSansCasse(commun_.RepQuestionnaire, dosnames::StoredName(ansi::ToUtf8(nom)));
}

// The media keeps the letter case of its record: the player finds the file and the video rule reads it.
std::string TF_MAIN::cheminMedia() const
{
    const std::string_view media = (*commun_.Q.Questions)[commun_.Q.NumQuestion].Media.view();
    return dosnames::Join(commun_.RepQuestionnaire, dosnames::StoredName(ansi::ToUtf8(media)));
}

QString TF_MAIN::texteProposition(int k) const
{
    std::string t((*commun_.Q.Questions)[commun_.Q.NumQuestion].Props[k - 1].Texte.view());
    if (!t.empty() && t.front() == Marque) {
        const std::string& complet = textesComplets_[commun_.Q.NumQuestion - 1][k - 1];
        const std::string_view reste = std::string_view(t).substr(1);
        if (complet.size() == TProposition{}.Texte.capacity && complet.starts_with(reste))
            t = Marque + complet;
    }
    return ansi::ToQString(t);
}

void TF_MAIN::Affiche_Question()
{
    const TQuestion& r = (*commun_.Q.Questions)[commun_.Q.NumQuestion];
    setCouleur(Sure(r.CouleurFond, colors::clBtnFace));

    L_Qst->setCaption(ansi::ToQString(r.Texte.view()));
    AppliquePolice(L_Qst, r.PoliceQst);
    AppliqueCouleur(L_Qst, Sure(r.CouleurQst, colors::clBtnFace));
    Place(L_Qst, r.PosQst);
    L_Qst->hide();

    commun_.NomImage = r.ImageQst.str();
    commun_.NomImageAide = r.ImageAide.str();
    if (!commun_.NomImage.empty())
        Affiche_Image(cheminDansQuestionnaire(commun_.NomImage));
    else
        Efface_Image();

    const colors::TColor couleurProp = Sure(r.CouleurProp, colors::clBtnFace);
    commun_.NomMedia = r.Media.str();
    commun_.TexteAide = r.Aide.str();
    for (int k = 1; k <= 8; ++k) {
        Label* l = L_Prop(k);
        l->hide();
        AppliqueCouleur(l, couleurProp);
        AppliquePolice(l, r.PoliceProp);
        l->setCaption(texteProposition(k));
        Place(l, r.Props[k - 1]);
    }
    for (Label* l : props_) l->setVisible(!l->caption().isEmpty());
    L_Qst->setVisible(!L_Qst->caption().isEmpty());

    const int curseur = CurseurMedia(r.Media.view());
    L_Qst->setCursor(curseurs_[curseur]);
    L_Qst->setShowHint(curseur != TableCurseurs::Defaut);
}

void TF_MAIN::Termine_Affichage()
{
    L_Qst->setEnabled(true);
    L_Qst->show();
    for (Label* l : props_) l->setVisible(!l->caption().isEmpty());
    if (liens_.RF_Outils) liens_.RF_Outils->Affiche_Numero();
    // Playing holds the program until the media ends: the new question must be on screen first.
    repaint();
    const TQuestion& r = (*commun_.Q.Questions)[commun_.Q.NumQuestion];
    if (!r.Media.empty() && liens_.Lance_Media) liens_.Lance_Media(cheminMedia());
}

void TF_MAIN::Affiche_Image(const std::string& chemin)
{
    // Anything under that name that is not a picture, a named pipe or a folder included, is reported by
    // the loader as a file it cannot open.
    if (chemin.empty() || !QFileInfo::exists(QString::fromStdString(chemin))) {
        Message_Erreur(dialogs_, "Fichier \"image\" non trouvé.");
        Zone_Image->hide();
        return;
    }
    std::string erreur;
    const QImage image = ChargeImage(chemin, fonts::ScreenPpi(), erreur);
    if (image.isNull()) {
        dialogs_.Erreur(erreur.empty() ? "Impossible de lire l'image \"" + chemin + "\"." : erreur);
        Zone_Image->hide();
        return;
    }
    Zone_Image->setPixmap(QPixmap::fromImage(image));
    Zone_Image->show();
}

void TF_MAIN::Efface_Image()
{
    Zone_Image->hide();
    commun_.NomImage.clear();
}

void TF_MAIN::Sauve_Question()
{
    TQuestion& r = (*commun_.Q.Questions)[commun_.Q.NumQuestion];
    r.CouleurFond = couleur_;
    r.Texte = ansi::FromQString(L_Qst->caption());
    StockePolice(L_Qst, r.PoliceQst);
    r.CouleurQst = L_Qst->color();
    StockePlace(L_Qst, r.PosQst);
    r.ImageQst = dosnames::StoredName(commun_.NomImage);
    r.Media = commun_.NomMedia;
    r.Aide = commun_.TexteAide;
    r.ImageAide = dosnames::StoredName(commun_.NomImageAide);
    StockePolice(L_Prop1, r.PoliceProp);
    r.CouleurProp = L_Prop1->color();
    for (int k = 1; k <= 8; ++k) {
        r.Props[k - 1].Texte = ansi::FromQString(L_Prop(k)->caption());
        StockePlace(L_Prop(k), r.Props[k - 1]);
    }
    // Only shown, never hidden: the question label stays clickable with an empty text.
    for (Label* l : props_)
        if (!l->caption().isEmpty()) l->show();
    if (!L_Qst->caption().isEmpty()) L_Qst->show();
}

void TF_MAIN::L_PropClick(int k)
{
    Label* l = L_Prop(k);
    const QString c = l->caption();
    const QChar marque(char16_t(0x00AE));
    l->setCaption(c.startsWith(marque) ? c.mid(1) : marque + c);
    Sauve_Question();
}

void TF_MAIN::L_QstClick()
{
    const TQuestion& r = (*commun_.Q.Questions)[commun_.Q.NumQuestion];
    if (!dosnames::StoredName(r.Media.view()).empty() && liens_.Lance_Media)
        liens_.Lance_Media(cheminMedia());
}
