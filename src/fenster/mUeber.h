// The about window: the program's title and version, or a word on its
// makers. At most one exists; closing it releases it.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QWidget>

class TUeber : public QWidget {
    Q_OBJECT
public:
    explicit TUeber(QWidget* owner);

    QLabel* laTitle = nullptr;
    QLabel* laField1 = nullptr;
    QLabel* laField2 = nullptr;
    QLabel* laField3 = nullptr;
    QLabel* imPortrait = nullptr;

    void zeigeProgramm();
    void zeigeAutor();

protected:
    void changeEvent(QEvent* e) override;

private:
    bool Autor = false;  // the makers' page is shown, not the program's
    // The texts of the page shown, in the language chosen.
    void texteSetzen();
};

// The one about window, empty while none exists.
inline QPointer<TUeber> Ueber;
