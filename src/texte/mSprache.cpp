// The program's language and its translators.
#include "mSprache.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

TSprache Aktuell = TSprache::Deutsch;

// The translators installed now, owned by the application object: gone
// with it, when the program makes a second one (the window's start does).
QPointer<QTranslator> Programm;
QPointer<QTranslator> QtEigene;

// Replaces an installed translator by one loaded from datei in ordner, or
// by none when datei is empty.
bool ersetzen(QPointer<QTranslator>& uebersetzer, const QString& datei, const QString& ordner)
{
    if (uebersetzer) {
        QCoreApplication::removeTranslator(uebersetzer);
        delete uebersetzer.data();
    }
    if (datei.isEmpty())
        return true;
    auto* neu = new QTranslator(QCoreApplication::instance());
    if (!neu->load(datei, ordner)) {
        delete neu;
        return false;
    }
    uebersetzer = neu;
    return QCoreApplication::installTranslator(neu);
}

}  // namespace

std::optional<TSprache> spracheAusKuerzel(const QString& kuerzel)
{
    if (kuerzel == QLatin1String("de"))
        return TSprache::Deutsch;
    if (kuerzel == QLatin1String("en"))
        return TSprache::Englisch;
    return std::nullopt;
}

QString kuerzel(TSprache sprache) { return sprache == TSprache::Englisch ? QStringLiteral("en") : QStringLiteral("de"); }

bool spracheSetzen(TSprache sprache)
{
    Aktuell = sprache;
    const bool englisch = sprache == TSprache::Englisch;
    // The program's texts are German in the code: only English needs a translation.
    const bool programm = ersetzen(Programm, englisch ? QStringLiteral("oplin_en") : QString(), QStringLiteral(":/i18n"));
    // Qt's own texts are English in its code, so English needs none of Qt's
    // translators (Debian's qtbase_en holds no text and does not load).
    const bool qt = ersetzen(QtEigene, englisch ? QString() : QStringLiteral("qtbase_de"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return programm && qt;
}

TSprache sprache() { return Aktuell; }

QLocale sprachLocale()
{
    return Aktuell == TSprache::Englisch ? QLocale(QLocale::English, QLocale::UnitedStates)
                                         : QLocale(QLocale::German, QLocale::Germany);
}
