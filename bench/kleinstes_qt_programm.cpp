// The least a Qt Core program does, to compare the command line's start
// with: it links Qt Core only and prints its version as oplin --version
// does, without an application object.
#include <QTextStream>

int main()
{
    QTextStream(stdout) << "kleinstes 1.0.0\n";
    return 0;
}
