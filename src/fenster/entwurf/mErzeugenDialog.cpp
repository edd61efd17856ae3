// The dialog that generates a new puzzle.
#include "mErzeugenDialog.h"

#include "mNamen.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

TErzeugenDialog::TErzeugenDialog(QWidget* parent) : QDialog(parent)
{
    // The texts come from texteSetzen.
    cbSchwierigkeit = new QComboBox(this);
    for (TStufe stufe : {TStufe::Leicht, TStufe::Mittel, TStufe::Schwer, TStufe::Beliebig})
        cbSchwierigkeit->addItem(QString(), static_cast<int>(stufe));
    cbSchwierigkeit->setCurrentIndex(1);
    // A short random seed to begin with: the same seed gives the same set again.
    edSeed = new QLineEdit(QString::number(QRandomGenerator::global()->bounded(1, 1000000)), this);
    edSeed->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,20}")), edSeed));
    btErzeugen = new QPushButton(this);
    btErzeugen->setDefault(true);
    btAbbrechen = new QPushButton(this);

    auto* formular = new QFormLayout;
    laSchwierigkeit = new QLabel(this);
    laSeed = new QLabel(this);
    formular->addRow(laSchwierigkeit, cbSchwierigkeit);
    formular->addRow(laSeed, edSeed);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(btErzeugen);
    knoepfe->addWidget(btAbbrechen);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(formular);
    spalte->addLayout(knoepfe);
    spalte->setSizeConstraint(QLayout::SetFixedSize);

    connect(edSeed, &QLineEdit::textChanged, this, [this] { btErzeugen->setEnabled(seed().has_value()); });
    connect(btErzeugen, &QPushButton::clicked, this, &TErzeugenDialog::btErzeugenClick);
    connect(btAbbrechen, &QPushButton::clicked, this, &TErzeugenDialog::reject);
    texteSetzen();
}

void TErzeugenDialog::texteSetzen()
{
    setWindowTitle(tr("Neues Rätsel erzeugen"));
    for (int i = 0; i < cbSchwierigkeit->count(); ++i) {
        const auto stufe = static_cast<TStufe>(cbSchwierigkeit->itemData(i).toInt());
        const TGradbereich grade = gradbereich(stufe);
        cbSchwierigkeit->setItemText(i, stufenname(stufe));
        cbSchwierigkeit->setItemData(i, tr("Schwierigkeit %1 bis %2 von 10").arg(grade.Von).arg(grade.Bis),
                                     Qt::ToolTipRole);
    }
    btErzeugen->setText(tr("Erzeugen"));
    btAbbrechen->setText(tr("Abbrechen"));
    laSchwierigkeit->setText(tr("Schwierigkeit:"));
    laSeed->setText(tr("Seed:"));
}

void TErzeugenDialog::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        texteSetzen();
    QDialog::changeEvent(e);
}

TStufe TErzeugenDialog::stufe() const { return static_cast<TStufe>(cbSchwierigkeit->currentData().toInt()); }

std::optional<uint64_t> TErzeugenDialog::seed() const
{
    bool zahl = false;
    const uint64_t wert = edSeed->text().toULongLong(&zahl);
    return zahl ? std::optional(wert) : std::nullopt;
}

void TErzeugenDialog::btErzeugenClick()
{
    const std::optional<uint64_t> s = seed();
    if (!s)
        return;
    // Well under half a second; the window does not take messages meanwhile.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Ergebnis = erzeugen(stufe(), *s);
    QApplication::restoreOverrideCursor();
    accept();
}
