// SPDX-License-Identifier: MIT
#include "common/gui/exports.h"

#include "common/gui/application.h"
#include "common/gui/picturebox.h"
#include "common/gui/plotnote.h"
#include "common/gui/svgpicture.h"
#include "common/platform/platform.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>

namespace common {

namespace {

bool isSvg(const QString &path)
{
    return path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
}

// While a window is rendered into a picture, every plot of it replays instead of copying
// the screen's pixels, and the notes over the plots leave themselves out.
class ReplayingPlots {
public:
    // The boxes and notes are those found when the object is made; the constructor switches them
    // to their picture mode and the destructor back, so the object must outlive the render it
    // wraps.
    explicit ReplayingPlots(QWidget &window)
        : boxes_(window.findChildren<PictureBox *>()), notes_(window.findChildren<PlotNote *>())
    {
        set(true);
    }
    ~ReplayingPlots() { set(false); }
    ReplayingPlots(const ReplayingPlots &) = delete;
    ReplayingPlots &operator=(const ReplayingPlots &) = delete;

private:
    void set(bool on)
    {
        for (PictureBox *b : boxes_)
            b->setReplayWhenPainted(on);
        for (PlotNote *n : notes_)
            n->setInPicture(on);
    }
    QList<PictureBox *> boxes_;
    QList<PlotNote *> notes_;
};

// Encoding happens first, so a picture that cannot be encoded reports that without touching any
// existing file.
QString writePng(const QString &path, const QImage &image)
{
    const QByteArray bytes = pngBytes(image);
    if (bytes.isEmpty())
        return QObject::tr("%1 cannot be written: the picture could not be encoded")
            .arg(QDir::toNativeSeparators(path));
    return writeFileAtomically(path, bytes);
}

// The painter is ended before the bytes are taken, so everything drawn has reached the SVG
// picture.
QByteArray svgBytes(QSize size, const QString &title, const std::function<void(QPainter &)> &draw)
{
    SvgPicture svg(size, title);
    QPainter p(&svg);
    draw(p);
    p.end();
    return svg.bytes();
}

} // namespace

// Writes into `bytes` through a buffer; a failed save gives an empty array, which callers read as
// failure.
QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return {};
    return bytes;
}

// QSaveFile writes beside the target and commit() replaces it, so an old file survives any failure
// here; the empty string means success.
QString writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    const QString name = QDir::toNativeSeparators(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QObject::tr("%1 cannot be written: %2").arg(name, file.errorString());
    // A short write abandons the file; the reason is read before cancelWriting() ends the write.
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return QObject::tr("%1 cannot be written: %2").arg(name, reason);
    }
    if (!file.commit())
        return QObject::tr("%1 cannot be written: %2").arg(name, file.errorString());
    return {};
}

QImage plotImage(const PictureBox &box, qreal scale) { return box.renderImage(scale); }

// Pixels are the window's size times the scale, with that ratio as device pixel ratio, so the
// window paints in its own logical units: 400×300 at scale 2 gives 800×600 pixels.
QImage windowImage(QWidget &window, qreal scale)
{
    QImage image((QSizeF(window.size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    // Filled with the window's background first, so areas no widget paints are not left
    // transparent.
    image.fill(window.palette().color(QPalette::Window));
    const ReplayingPlots replaying(window);
    window.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Anything not ending in .svg is written as PNG at twice the size; SVG replays the plot into a
// rectangle at the origin with the inner rectangle's size.
QString savePlotPicture(const PictureBox &box, const QString &path)
{
    if (!isSvg(path))
        return writePng(path, plotImage(box, 2));
    const QSize size = box.innerRect().size();
    return writeFileAtomically(path, svgBytes(size, box.objectName(), [&](QPainter &p) {
                                   box.replay(p, QRectF(QPointF(0, 0), QSizeF(size)));
                               }));
}

QString saveWindowPicture(QWidget &window, const QString &path)
{
    if (!isSvg(path))
        return writePng(path, windowImage(window, 2));
    // Kept alive until the SVG bytes are made, so the plots replay and the notes stay out while
    // the window renders.
    const ReplayingPlots replaying(window);
    return writeFileAtomically(path,
                               svgBytes(window.size(), window.windowTitle(), [&](QPainter &p) {
                                   window.render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
                               }));
}

void copyImageToClipboard(const QImage &image)
{
    // Without picture support, the PNG bytes are offered as a file named after the application in
    // lower case.
    if (!platform::clipboardTakesPictures()) {
        // The nearest thing, rather than nothing.
        platform::offerFile(pngBytes(image),
                            QApplication::applicationName().toLower() + QStringLiteral(".png"));
        return;
    }
    // No clipboard object means nothing is copied.
    if (QClipboard *clipboard = QApplication::clipboard())
        clipboard->setImage(image);
}

namespace {
// Where the last save of this session went: the next save dialog opens there (the home
// folder at first, or when that folder has gone).
QString &lastSaveFolder()
{
    static QString folder;
    return folder;
}
} // namespace

namespace {
// For stem "run", empty what and suffix "png" this gives "run-" plus the yyyy-MM-dd-HHmm time and
// ".png"; a non-empty what comes after the stem with another hyphen.
QString downloadName(const QString &stem, const QString &what, const QString &suffix,
                     const QDateTime &when)
{
    const QString named = what.isEmpty() ? stem : stem + QLatin1Char('-') + what;
    return named + QLatin1Char('-') + when.toString(QStringLiteral("yyyy-MM-dd-HHmm")) +
           QLatin1Char('.') + suffix;
}
} // namespace

void askSavePath(QWidget *parent, const QString &caption, const SaveName &name,
                 const QString &filter, std::function<void(const QString &path)> chosen)
{
    const QString suggestedName = name.stem + QLatin1Char('.') + name.suffix;
    // No dialog: a timestamped temp path goes to chosen(), which writes it, and only then is the
    // host told the file exists.
    if (!platform::asksWhereToSave()) {
        // Written where the host takes it from, under the name the download gets.
        const QString path = QDir::temp().filePath(
            downloadName(name.stem, name.what, name.suffix, QDateTime::currentDateTime()));
        chosen(path);
        platform::fileSaved(path);
        return;
    }
    // The folder is the last save's only while it still exists; otherwise the home folder.
    const QDir folder = !lastSaveFolder().isEmpty() && QDir(lastSaveFolder()).exists()
                            ? QDir(lastSaveFolder())
                            : QDir::home();
    // Qt's own dialog on every desktop: the same keys everywhere, and its file-name
    // field takes the typed path.
    auto *dialog = new QFileDialog(parent, caption, folder.filePath(suggestedName), filter);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(name.suffix);
    dialog->selectFile(suggestedName);
    // Deferred to the event loop, after open() has shown the dialog, so the focus and selection
    // set on the file-name field are not taken back by the dialog.
    QTimer::singleShot(0, dialog, [dialog] {
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))) {
            name->setFocus();
            name->selectAll();
        }
    });
    // Guarded, so a window closed while the dialog was open is seen as gone and nothing is saved.
    QPointer<QWidget> window = parent;
    QObject::connect(dialog, &QDialog::finished, dialog,
                     [dialog, window, chosen = std::move(chosen)](int result) {
                         // The window takes the keyboard back, window manager or not.
                         if (window)
                             window->activateWindow();
                         const QStringList files = dialog->selectedFiles();
                         // Saves only when accepted, a file was chosen and the window still
                         // exists; the folder is remembered first so the next dialog opens there.
                         if (result == QDialog::Accepted && !files.isEmpty() && window) {
                             lastSaveFolder() = QFileInfo(files.constFirst()).absolutePath();
                             chosen(files.constFirst());
                             platform::fileSaved(files.constFirst());
                         }
                     });
    dialog->open();
}

namespace {
// An empty failure string means success and shows nothing.
void reportFailure(QWidget *parent, const QString &failure)
{
    if (!failure.isEmpty())
        showWarning(parent, failure);
}
} // namespace

void saveResultsAs(const ExportSource &source)
{
    // The results are taken when the file is written: what the batches have committed
    // by then, whether one ran while the dialog was open or not.
    askSavePath(source.window, QObject::tr("結果を CSV で保存"),
                {source.stem, QStringLiteral("results"), QStringLiteral("csv")},
                QObject::tr("CSV (*.csv)"), [source](const QString &path) {
                    // results() is called here, when the file is written, not when the dialog
                    // opened.
                    reportFailure(source.window,
                                  writeFileAtomically(path, source.results().toUtf8()));
                });
}

void saveWindowPictureAs(const ExportSource &source, const QString &suffix)
{
    askSavePath(source.window, QObject::tr("ウィンドウを画像として保存"),
                {source.stem, QStringLiteral("window"), suffix}, QObject::tr("画像 (*.png *.svg)"),
                [source](const QString &path) {
                    reportFailure(source.window, saveWindowPicture(*source.window, path));
                });
}

void savePlotPictureAs(const ExportSource &source, const PictureBox &box)
{
    // Guarded, so a plot destroyed while the dialog is open is skipped instead of painted.
    QPointer<const PictureBox> plot(&box);
    askSavePath(source.window, QObject::tr("図を画像として保存"),
                {source.stem + QLatin1Char('-') + box.objectName().toLower(), QString(),
                 QStringLiteral("png")},
                QObject::tr("画像 (*.png *.svg)"), [source, plot](const QString &path) {
                    if (plot)
                        reportFailure(source.window, savePlotPicture(*plot, path));
                });
}

} // namespace common
