// "Drucken …", "Als PDF speichern …" and "Bild speichern …" in the menu
// "Optionen": Qt's dialogs, the card size or the scale, then the pages or
// the picture of the field's set.
#include "mDrucken.h"
#include "mFeldbild.h"
#include "mOplin.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// The set on the field as the second page names it.
QString feldsatzname(const TOplin& o)
{
    if (!o.Kartendatei.isEmpty() || o.Spielfeld->Kartensatz == TKartensatz::standard())
        return satzname(o.Kartendatei);
    return TOplin::tr("Karten aus dem Karteneditor");
}

// Asks the card size for the page, starting from and into cm; false when cancelled.
bool kartengroesseFragen(QWidget* eltern, const QString& titel, const QPageLayout& seite, double& cm)
{
    QInputDialog dialog(eltern);
    dialog.setWindowTitle(titel);
    dialog.setLocale(sprachLocale());  // the decimal comma in German, the point in English
    dialog.setInputMode(QInputDialog::DoubleInput);
    dialog.setLabelText(TOplin::tr("Kartengröße in cm:"));
    dialog.setDoubleDecimals(1);
    dialog.setDoubleRange(KleinsteKartenCm, groessteKartenCm(seite));
    dialog.setDoubleStep(0.5);
    dialog.setDoubleValue(cm);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    cm = dialog.doubleValue();
    return true;
}

// A save dialog in the folder of the set loaded or saved last, offering the
// set's name with the ending given; empty when cancelled.
QString speicherziel(TOplin& o, const QString& titel, const QString& endung, const QString& filter)
{
    const QString ordner = o.LetzteKartendatei.isEmpty() ? QDir::currentPath()
                                                         : QFileInfo(o.LetzteKartendatei).absolutePath();
    const QString vorschlag = QFileInfo(feldsatzname(o)).completeBaseName() + QLatin1Char('.') + endung;
    QFileDialog dialog(&o, titel, QDir(ordner).filePath(vorschlag), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(endung);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

}  // namespace

void TOplin::miDruckenClick()
{
    // The card size comes after the print dialog: the paper chosen there bounds it.
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setPageLayout(druckseite());
    const QString name = feldsatzname(*this);
    drucker.setDocName(QStringLiteral("Oplin Puzzle – %1").arg(name));
    QPrintDialog dialog(&drucker, this);
    if (dialog.exec() != QDialog::Accepted
        || !kartengroesseFragen(this, tr("Drucken"), drucker.pageLayout(), KartenCm))
        return;
    QString fehler;
    const bool gedruckt = seitenMalen(drucker, Spielfeld->Kartensatz, name, KartenCm, fehler, figurenansicht());
    logge(gedruckt ? tr("„%1“ gedruckt.").arg(name) : fehler);
    if (!gedruckt)
        melden(fehler);
}

void TOplin::miPdfSpeichernClick()
{
    const QString titel = tr("Als PDF speichern");
    if (!kartengroesseFragen(this, titel, druckseite(), KartenCm))
        return;
    const QString datei = speicherziel(*this, titel, QStringLiteral("pdf"), tr("PDF-Dateien (*.pdf)"));
    if (datei.isEmpty())
        return;
    QString fehler;
    const bool geschrieben = pdfSchreiben(datei, Spielfeld->Kartensatz, feldsatzname(*this), KartenCm, fehler,
                                          figurenansicht());
    logge(geschrieben ? tr("PDF gespeichert in „%1“.").arg(datei) : fehler);
    if (!geschrieben)
        melden(fehler);
}

void TOplin::miBildSpeichernClick()
{
    const QString titel = tr("Bild speichern");
    bool gewaehlt = false;
    const int32_t faktor = QInputDialog::getInt(this, titel, tr("Vergrößerung (1 = 500 × 500 Pixel):"), 1, 1,
                                                GroessterBildfaktor, 1, &gewaehlt);
    if (!gewaehlt)
        return;
    const QString datei = speicherziel(*this, titel, QStringLiteral("png"), tr("PNG-Bilder (*.png)"));
    if (datei.isEmpty())
        return;
    const QImage bild = feldbild(*Spielfeld, faktor);
    QString fehler;
    const bool geschrieben = bildSchreiben(datei, bild, fehler);
    logge(geschrieben ? tr("Bild gespeichert in „%1“ (%2 × %3 Pixel).").arg(datei).arg(bild.width()).arg(bild.height())
                      : fehler);
    if (!geschrieben)
        melden(fehler);
}
