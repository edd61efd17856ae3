// The pictures of the log toggle: the folders they are looked for in, and
// reading one file only when it is a plain, complete picture of a sensible size.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>
#include <QStringList>

// The folders that may hold LogIn.bmp and LogOut.bmp, in the order they are
// tried: the working directory, the data folder of the installation the
// program belongs to (<prefix>/bin/oplin -> <prefix>/share/oplin), and, when
// the program lies in a build tree, the project's pictures, which the build
// links in beside it as assets/.
QStringList logBildOrte(const QString& arbeitsordner, const QString& programmordner);

// The folders of this process: its working directory and its program's folder.
QStringList logBildOrte();

// The picture of one file; a null image for anything that is not a plain,
// readable picture of a sensible size.
QImage logBild(const QString& pfad);

// The picture name from the first folder of orte where it loads, with its
// larger versions for scaled screens beside it (LogIn@2x.bmp, LogIn@3x.bmp);
// a null icon when it loads from none of them.
QIcon sucheLogBild(const QString& name, const QStringList& orte);
