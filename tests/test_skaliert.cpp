// Tests on a screen that the desktop scales by two (an offscreen screen of
// 1100 x 700 logical pixels, see bildschirm_skaliert.json): the window's
// pictures drawn from their larger versions, and the window kept on the
// screen when the log folds out.
#include "mOplin.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Skaliert : testing::Test {
    void SetUp() override
    {
        if (QGuiApplication::primaryScreen()->devicePixelRatio() != 2)
            GTEST_SKIP() << "needs the scaled offscreen screen that ctest sets up";
    }
};

// What the widget paints itself, on a transparent picture of its screen's scale.
QImage gemalt(QWidget* w)
{
    const qreal k = w->devicePixelRatioF();
    QImage bild(w->size() * k, QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(k);
    bild.fill(Qt::transparent);
    w->render(&bild, {}, {}, QWidget::DrawChildren);
    return bild;
}

QImage datei(const QString& pfad) { return QImage(pfad).convertToFormat(QImage::Format_ARGB32_Premultiplied); }

TEST_F(Skaliert, BilderAusIhrenDoppeltGrossenFassungen)
{
    TOplin o;
    o.show();
    const std::pair<TBild*, const char*> bilder[] = {{o.imReset, "reset"}, {o.imRandomize, "randomize"}, {o.imPfeil, "liste"}};
    for (const auto& [bild, name] : bilder) {
        SCOPED_TRACE(name);
        const QImage erwartet = datei(QStringLiteral(":/bilder/%1@2x.png").arg(QLatin1String(name)));
        ASSERT_FALSE(erwartet.isNull());
        EXPECT_TRUE(gemalt(bild) == erwartet);
    }
    // The log pictures from the working directory, the larger one beside the other.
    QTemporaryDir arbeit;
    for (const char* name : {"LogIn.bmp", "LogIn@2x.bmp"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(OPLIN_ASSETS "/") + QLatin1String(name), arbeit.filePath(QLatin1String(name))));
    const QString vorher = QDir::currentPath();
    QDir::setCurrent(arbeit.path());
    o.imPfeilClick();
    QDir::setCurrent(vorher);
    EXPECT_TRUE(gemalt(o.imPfeil) == datei(QStringLiteral(OPLIN_ASSETS "/LogIn@2x.bmp")));
}

// Folding out the log near the right edge moves the window left until it
// lies whole on the screen; its sizes stay.
TEST_F(Skaliert, AusgeklapptBleibtDasFensterAufDemBildschirm)
{
    TOplin o;
    o.show();
    const QRect frei = o.screen()->availableGeometry();
    o.move(frei.right() + 1 - o.frameGeometry().width(), frei.top() + 20);
    ASSERT_EQ(o.frameGeometry().right(), frei.right());
    o.imPfeilClick();
    EXPECT_EQ(o.Client->width(), TOplin::BreiteAusgeklappt);
    EXPECT_TRUE(frei.contains(o.frameGeometry())) << o.frameGeometry().x() << " " << o.frameGeometry().width();
    EXPECT_EQ(o.frameGeometry().top(), frei.top() + 20);
    o.imPfeilClick();  // folding in keeps the place
    EXPECT_EQ(o.Client->width(), TOplin::BreiteEingeklappt);
    EXPECT_TRUE(frei.contains(o.frameGeometry()));
}

}  // namespace
