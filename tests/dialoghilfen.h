// Answering a window's dialogs in a test: modal ones block the test's own
// code, so the answer waits for the dialog in the event loop.
#pragma once

#include <QFileDialog>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

// Runs antwort on the dialog of type D once it shows in fenster; started
// before the dialog, it waits for it through the event loop.
template <class D>
void beantworte(QWidget& fenster, std::function<void(D*)> antwort, int versuche = 500)
{
    QTimer::singleShot(5, &fenster, [&fenster, antwort, versuche] {
        auto* dialog = fenster.findChild<D*>();
        if (dialog && dialog->isVisible())
            antwort(dialog);
        else if (versuche > 0)
            beantworte<D>(fenster, antwort, versuche - 1);
        else
            ADD_FAILURE() << "no dialog";
    });
}

// Answers the save dialog once it shows in fenster: notes in angeboten the
// file it offers, then saves as ziel, or cancels when ziel is empty.
inline void speicherdialogBeantworten(QWidget& fenster, const QString& ziel, QString& angeboten)
{
    beantworte<QFileDialog>(fenster, [&angeboten, ziel](QFileDialog* dialog) {
        angeboten = dialog->selectedFiles().value(0);
        if (ziel.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(ziel);
        static_cast<QDialog*>(dialog)->accept();
    });
}
