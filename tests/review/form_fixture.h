/*
 * Builds the main form, the answer-file list and the result form on one shared review state, links
 * them, and offers helpers that write test files and answer modal windows. Tests put files in the
 * folder with zov and rep, queue Choose, Cancel or ListOk in a WhenModal script, then call a
 * form's handler and read the recorders.
 */
#pragma once

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QListWidget>

#include "platform/bevel_panel.h"
#include "platform/glyph_button.h"
#include "review/e_commun.h"
#include "review/e_lister.h"
#include "review/e_main.h"
#include "review/eresult.h"
#include "tests/review/review_fixture.h"
#include "tests/support/fake_dialogs.h"
#include "tests/support/recording_printer.h"
#include "tests/support/when_modal.h"

namespace reviewtest {

// The review's forms over a temporary questionnaire folder, with recorded boxes and printer.
struct Forms : ::testing::Test {
    // The forms are built on references to the state and the recorders, so these are declared
    // first and outlive them.
    Dossier d;
    FakeDialogs dialogs;
    RecordingPrinter printer;
    E_commun commun;
    std::unique_ptr<TE_FMAIN> main;
    std::unique_ptr<TListe_REP> liste;
    std::unique_ptr<TE_Result> result;

    void SetUp() override
    {
        // The state is initialized before any form is built on it.
        Initialise_Revue(commun);
        main = std::make_unique<TE_FMAIN>(commun, dialogs, printer);
        liste = std::make_unique<TListe_REP>(commun);
        result = std::make_unique<TE_Result>(commun);
        // No About box by default, so showing the main form opens no modal window; a test that
        // wants one calls Relie again.
        main->Relie(liste.get(), result.get(), nullptr);
    }
    void TearDown() override
    {
        result.reset();
        liste.reset();
        main.reset();
    }

    std::string zov(const std::string& name, const std::vector<zovtest::Question>& qs)
    {
        zovtest::WriteZov(d.path(name), qs);
        return d.path(name);
    }
    // masques holds one byte per question, in question order; bit 0 stands for proposal 1.
    void rep(const std::string& name, const std::string& eleve, const std::string& questionnaire,
             const std::string& masques, const std::string& aides = "0")
    {
        zovtest::Rep r;
        r.eleve = eleve;
        r.questionnaire = questionnaire;
        r.reponses = masques;
        r.aides = aides;
        zovtest::WriteRep(d.path(name), r);
    }

    // Actions for the modal windows.
    static WhenModal::Action Choose(const std::string& path)
    {
        return [path](QWidget* w) {
            auto* fd = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(fd, nullptr) << w->metaObject()->className();
            fd->selectFile(QString::fromStdString(path));
            // accept() is protected in QFileDialog, so it is invoked by name.
            QMetaObject::invokeMethod(fd, "accept");
        };
    }
    static WhenModal::Action Cancel()
    {
        return [](QWidget* w) { qobject_cast<QDialog*>(w)->done(QDialog::Rejected); };
    }
    // Picks a row of the answer-file list (-1: keep the selection) and presses OK.
    static WhenModal::Action ListOk(int row = -1, std::vector<std::string>* shown = nullptr)
    {
        // shown is captured as a pointer and filled when the window appears, so the vector must
        // outlive the script.
        return [row, shown](QWidget* w) {
            auto* l = qobject_cast<TListe_REP*>(w);
            ASSERT_NE(l, nullptr) << w->metaObject()->className();
            if (shown)
                for (int i = 0; i < l->Liste_R->count(); ++i)
                    shown->push_back(l->Liste_R->item(i)->text().toStdString());
            if (row >= 0) l->Liste_R->setCurrentRow(row);
            l->BitBtn1->click();
        };
    }
};

}  // namespace reviewtest
