// help_capture.h - catches the help pages the program opens instead of starting a browser.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

// While it lives, the working directory is the shipped data folder (so the help pages exist) and
// every local file the program asks the desktop to open is noted by its file name.
class HelpCapture : public QObject
{
    Q_OBJECT
public:
    HelpCapture();
    ~HelpCapture() override;

    QStringList opened;

public slots:
    void Open(const QUrl& url);

private:
    QString m_oldDirectory;
};
