// The about window: a small white window with the program's title and
// version, or its makers with their emblem.
#include "mUeber.h"

#include "mSchrift.h"

#include <QEvent>
#include <QIcon>
#include <QPixmap>
#include <QScreen>

#include <array>

namespace {

QLabel* zeile(QWidget* eltern, int oben, int hoehe, int pixel, bool umbrechen)
{
    auto* l = new QLabel(eltern);
    l->setFont(verdana(pixel));
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setWordWrap(umbrechen);
    l->setGeometry(0, oben, 185, hoehe);
    return l;
}

}  // namespace

TUeber::TUeber(QWidget* owner) : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                    | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    // Closing releases the window, and with it the one reference Ueber;
    // the program keeps running as long as the main window is open.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowIcon(QIcon(QStringLiteral(":/bilder/icon.png")));
    setFont(schrift(QStringLiteral("MS Sans Serif"), 11));
    setFixedSize(186, 232);
    setAutoFillBackground(true);
    QPalette weiss = palette();
    weiss.setColor(QPalette::Window, Qt::white);
    setPalette(weiss);

    laTitle = zeile(this, 8, 20, 16, true);
    laField1 = zeile(this, 112, 13, 11, false);
    laField2 = zeile(this, 128, 13, 11, false);
    laField3 = zeile(this, 144, 89, 11, true);
    imPortrait = new QLabel(this);
    imPortrait->setAttribute(Qt::WA_TranslucentBackground);
    imPortrait->setPixmap(QPixmap(QStringLiteral(":/bilder/portrait.png")));
    imPortrait->setGeometry(0, 168, 81, 67);  // over the lower part of laField3
    texteSetzen();

    // A new window appears in the middle of the screen.
    if (const QScreen* bildschirm = screen())
        move(bildschirm->availableGeometry().center() - rect().center());
}

void TUeber::zeigeProgramm()
{
    Autor = false;
    texteSetzen();
    show();  // without blocking the main window
}

void TUeber::zeigeAutor()
{
    Autor = true;
    texteSetzen();
    show();
}

void TUeber::texteSetzen()
{
    setWindowTitle(tr("Über"));
    const std::array<QString, 4> texte =
        Autor ? std::array<QString, 4>{tr("Das Oplin-Team"), QStringLiteral("oplin@example.org"),
                                       QStringLiteral("https://oplin.example.org"), tr("Aus Freude am Knobeln.")}
              : std::array<QString, 4>{QStringLiteral("Oplin Puzzle Solver"), tr("Version 1.0"),
                                       tr("© 2026 Das Oplin-Team"),
                                       tr("Entstanden als kleines Programm, um Suchverfahren beim Lösen des "
                                          "Legespiels mit neun Karten zuzusehen und sie miteinander zu vergleichen.")};
    laTitle->setText(texte[0]);
    laField1->setText(texte[1]);
    laField2->setText(texte[2]);
    laField3->setText(texte[3]);
    imPortrait->setVisible(Autor);
}

void TUeber::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        texteSetzen();
    QWidget::changeEvent(e);
}
