// SPDX-License-Identifier: GPL-3.0-or-later
// program_module.h - where the program's modules lie: beside the program.
#pragma once

#include <QCoreApplication>
#include <QString>

inline QString ModuleBesideProgram(const QString& fileName)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + fileName;
}
