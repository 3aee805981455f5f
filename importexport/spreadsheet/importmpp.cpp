/*
 * Turns an .mpp file into XML through a function found at run time in a shared library, then loads
 * that XML into a document. The constructor looks the function up, ImportAction checks the input,
 * picks a temporary name and runs the conversion, and importFile adds the load and the clean-up
 * around it. ImportAction reports a failure by a non-zero result together with a message.
 */
#include "spreadsheet/importmpp.h"

#include "document/tldocument.h"
#include "tlfilepathmanager.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

QString ImportMpp::s_libraryFolder;

ImportMpp::ImportMpp()
{
    const QString path = converterPath();
    // Only a file that is there: QLibrary would otherwise try other names.
    if (!QFileInfo(path).isFile())
        return;
    QLibrary library(path);
    // A failed load or a missing symbol leaves m_exportXml null, which ImportAction reports as a
    // converter that is not installed.
    if (library.load())
        m_exportXml = reinterpret_cast<ExportXml>(library.resolve("mpp4c_export_xml_a"));
    // The library stays loaded for the rest of the process; the object may go.
}

ImportMpp::~ImportMpp() { removeXml(); }

QString ImportMpp::converterPath()
{
    const QString folder = s_libraryFolder.isEmpty() ? QCoreApplication::applicationDirPath() + QLatin1String("/../lib")
                                                     : s_libraryFolder;
    return QDir::cleanPath(QDir(folder).absolutePath() + QLatin1String("/libmpp4c.so"));
}

int ImportMpp::ImportAction()
{
    m_errorText.clear();
    // The output of an earlier call goes first, while m_strXmlPath still holds its name.
    removeXml();
    m_strWorkPath = m_strMppPath;
    qDebug() << "MppPath:" << m_strMppPath;
    if (!m_exportXml) {
        m_errorText = tr("The converter for Microsoft Project (.mpp) files is not installed.");
        return 1;
    }
    if (m_strMppPath.isEmpty() || !QFileInfo(m_strMppPath).isFile()) {
        m_errorText = tr("The file \"%1\" could not be found.").arg(m_strMppPath);
        return 1;
    }
    // A fresh private name: the user's folder is never written to, and the output can
    // never be the input whatever the input is called.
    m_strXmlPath = TLFilePathManager::templatePathName(QStringLiteral(".xml"));
    qDebug() << "XmlPath:" << m_strXmlPath;
    if (m_strXmlPath.isEmpty()) {
        m_errorText = tr("The temporary folder could not be used.");
        return 1;
    }
    // Both arrays must outlive the call below, which gets bare pointers into them.
    const QByteArray mpp = QFile::encodeName(m_strMppPath);
    const QByteArray xml = QFile::encodeName(m_strXmlPath);
    const int result = m_exportXml(mpp.constData(), xml.constData());
    if (result != 0)
        m_errorText = tr("The file \"%1\" could not be converted.").arg(m_strMppPath);
    return result;
}

void ImportMpp::removeXml()
{
    // The path is a public member that a caller can set, so its place is checked before anything
    // is deleted.
    if (!m_strXmlPath.isEmpty() && TLFilePathManager::isInsideTemporaryArea(m_strXmlPath))
        QFile::remove(m_strXmlPath);
    m_strXmlPath.clear();
}

bool ImportMpp::importFile(TLDocument *doc, const QString &mppPath, QString *error)
{
    if (!doc)
        return false;
    ImportMpp bridge;
    bridge.m_strMppPath = mppPath;
    const int result = bridge.ImportAction();
    QString message = bridge.errorString();
    bool loaded = false;
    if (message.isEmpty() && result == 0) {
        // The flag is static: left on, it would still be set for the next document loaded.
        TLDocument::isMPPXML = true;
        loaded = doc->loadFromXml(bridge.m_strXmlPath);
        TLDocument::isMPPXML = false;
        if (loaded)
            doc->setFileName(QFileInfo(mppPath).completeBaseName());
        else
            message = tr("The converted file of \"%1\" could not be read.").arg(mppPath);
    }
    bridge.removeXml();
    if (error)
        *error = message;
    return loaded;
}
