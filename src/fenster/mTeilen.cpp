// The two dialogs of a puzzle's code.
#include "mTeilen.h"

#include "mCode.h"
#include "mCodetext.h"
#include "mQrbild.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The system's fixed-pitch font at 1.2 times the point size of w's font. w needs a font sized in
// points: for one sized in pixels pointSizeF gives -1, which is no size to scale.
QFont codeschrift(const QWidget* w)
{
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSizeF(w->font().pointSizeF() * 1.2);
    return f;
}

}  // namespace

TTeilenDialog::TTeilenDialog(const TKartensatz& satz, QWidget* parent) : QDialog(parent)
{
    // The texts come from texteSetzen.
    const QString text = code(satz);
    laErklaerung = new QLabel(this);
    laErklaerung->setWordWrap(true);
    edCode = new QLineEdit(text, this);
    edCode->setReadOnly(true);
    edCode->setFont(codeschrift(this));
    // Measured after setFont, since the metrics must be those of the code's font. The two extra
    // letters leave room for the frame and margins, so the whole code shows without scrolling.
    edCode->setMinimumWidth(edCode->fontMetrics().horizontalAdvance(text + QStringLiteral("MM")));
    btKopieren = new QPushButton(this);
    imQr = new QLabel(this);
    imQr->setPixmap(QPixmap::fromImage(qrBild(qrcode(text), Modulpixel)));
    btSchliessen = new QPushButton(this);
    // Enter closes the dialog. Without a default set here, Qt would take the first button in the
    // tab order, and Enter would copy.
    btSchliessen->setDefault(true);

    auto* zeile = new QHBoxLayout;
    zeile->addWidget(edCode, 1);
    zeile->addWidget(btKopieren);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(btSchliessen);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(laErklaerung);
    spalte->addLayout(zeile);
    spalte->addWidget(imQr, 0, Qt::AlignHCenter);
    spalte->addLayout(knoepfe);
    // The dialog keeps to its layout's size hint, so it follows texts that grow or shrink with the
    // language, and the user cannot resize it.
    spalte->setSizeConstraint(QLayout::SetFixedSize);
    laErklaerung->setFixedWidth(edCode->minimumWidth() + btKopieren->sizeHint().width());

    // Copies the field's whole text, whatever part is selected. Kopiert is not reset while the
    // dialog lives, so a later change of language still finds the button saying that the code was
    // copied.
    connect(btKopieren, &QPushButton::clicked, this, [this] {
        QApplication::clipboard()->setText(edCode->text());
        Kopiert = true;
        texteSetzen();
    });
    connect(btSchliessen, &QPushButton::clicked, this, &QDialog::accept);
    // Last, because texteSetzen writes to the widgets made above through their pointers.
    texteSetzen();
}

void TTeilenDialog::texteSetzen()
{
    setWindowTitle(tr("Rätsel teilen"));
    edCode->setAccessibleName(tr("Code des Rätsels"));
    laErklaerung->setText(tr("Mit diesem Code lässt sich das Rätsel weitergeben: vorlesen, abtippen oder als QR-Code "
                             "scannen. „Optionen“ → „Rätsel aus Code …“ liest ihn wieder, ebenso oplin --karten "
                             "oplin:CODE."));
    btKopieren->setText(Kopiert ? tr("Kopiert") : tr("Kopieren"));
    imQr->setAccessibleName(tr("QR-Code von %1").arg(edCode->text()));
    btSchliessen->setText(tr("Schließen"));
}

// Texts fetched with tr do not follow a new translator by themselves; they are fetched again when
// Qt announces the change.
void TTeilenDialog::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        texteSetzen();
    QDialog::changeEvent(e);
}

TCodeDialog::TCodeDialog(QWidget* parent) : QDialog(parent)
{
    laErklaerung = new QLabel(this);
    laErklaerung->setWordWrap(true);
    edCode = new QLineEdit(this);
    edCode->setFont(codeschrift(this));
    // Room for a code of 34 characters, "OPL1" and six groups of four with their hyphens, and two
    // letters more for the frame. A longer input scrolls in the field.
    edCode->setMinimumWidth(edCode->fontMetrics().horizontalAdvance(QStringLiteral("OPL1-XXXX-XXXX-XXXX-XXXX-XXXX-XXXXMM")));
    laFehler = new QLabel(this);
    laFehler->setWordWrap(true);
    laFehler->setStyleSheet(QStringLiteral("color: #B00000"));
    btLaden = new QPushButton(this);
    btLaden->setDefault(true);
    btAbbrechen = new QPushButton(this);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(btLaden);
    knoepfe->addWidget(btAbbrechen);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(laErklaerung);
    spalte->addWidget(edCode);
    spalte->addWidget(laFehler);
    spalte->addLayout(knoepfe);
    spalte->setSizeConstraint(QLayout::SetFixedSize);
    // The explanation and the fault wrap at the width of the code.
    laErklaerung->setFixedWidth(edCode->minimumWidth());
    laFehler->setFixedWidth(edCode->minimumWidth());

    // textChanged also reports texts set by the program, not just typed ones, so Satz and the
    // button keep up with either.
    connect(edCode, &QLineEdit::textChanged, this, &TCodeDialog::pruefen);
    // The dialog is accepted only with a set, so after Accepted a caller finds Satz filled. After
    // a rejection Satz may be filled too, so the result has to be asked first.
    connect(btLaden, &QPushButton::clicked, this, [this] {
        if (Satz)
            accept();
    });
    connect(btAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    texteSetzen();
}

void TCodeDialog::texteSetzen()
{
    setWindowTitle(tr("Rätsel aus Code"));
    edCode->setAccessibleName(tr("Code des Rätsels"));
    laErklaerung->setText(tr("Code des Rätsels, z. B. OPL1-…, eingetippt oder eingefügt (Groß- oder Kleinbuchstaben, "
                             "mit oder ohne Bindestriche):"));
    btLaden->setText(tr("Laden"));
    btAbbrechen->setText(tr("Abbrechen"));
    // The fault is translated text as well, so it is made anew here. From the constructor this
    // call also gives the button its first state.
    pruefen();
}

void TCodeDialog::pruefen()
{
    const TCodelesung gelesen = ausCode(edCode->text());
    // Taken over even when the code does not read: a set from an earlier input must not outlive
    // the text it came from.
    Satz = gelesen.Satz;
    btLaden->setEnabled(Satz.has_value());
    // Nothing typed yet is no fault.
    QString fehler = Satz || edCode->text().trimmed().isEmpty() ? QString() : codefehlerText(gelesen.Fehler);
    // Makes a sentence of the fault: "abc" becomes "Abc.". An empty text has no first letter to
    // change and gets no full stop, so the label stays blank.
    if (!fehler.isEmpty())
        fehler[0] = fehler[0].toUpper();
    laFehler->setText(fehler.isEmpty() ? fehler : fehler + QLatin1Char('.'));
}

void TCodeDialog::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        texteSetzen();
    QDialog::changeEvent(e);
}
