#pragma once
// The editable font-family chooser: its popup lists the installed families, each
// in its own face with a sample of its writing system, and reports the row under
// the mouse and the mouse leaving the popup so that the owner can preview.

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QFontDatabase>
#include <QIcon>

class TableView;

class QFontFamilyDelegate : public QAbstractItemDelegate
{
    Q_OBJECT
public:
    explicit QFontFamilyDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The writing system whose sample a row shows for its family; Any for none.
    static QFontDatabase::WritingSystem writingSystemForFont(
        const QString &family, QFontDatabase::WritingSystem localeSystem);
    static QFontDatabase::WritingSystem localeWritingSystem();

    QIcon m_truetype;
    QIcon m_bitmap;
    QFontDatabase::WritingSystem m_writingSystem = QFontDatabase::Any;
};

class TLFontComboBox : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(QFontDatabase::WritingSystem writingSystem READ writingSystem WRITE setWritingSystem)
    Q_PROPERTY(FontFilters fontFilters READ fontFilters WRITE setFontFilters)
    Q_PROPERTY(QFont currentFont READ currentFont WRITE setCurrentFont NOTIFY currentFontChanged)
public:
    enum FontFilter
    {
        AllFonts = 0,
        ScalableFonts = 0x1,
        NonScalableFonts = 0x2,
        MonospacedFonts = 0x4,
        ProportionalFonts = 0x8,
    };
    Q_DECLARE_FLAGS(FontFilters, FontFilter)
    Q_FLAG(FontFilters)

    explicit TLFontComboBox(QWidget *parent = nullptr);

    void setWritingSystem(QFontDatabase::WritingSystem system);
    QFontDatabase::WritingSystem writingSystem() const;
    void setFontFilters(FontFilters filters);
    FontFilters fontFilters() const { return m_filters; }
    QFont currentFont() const { return m_currentFont; }
    TableView *popupView() const { return m_view; }
    bool wheelEnabled() const { return m_wheelEnabled; }

    void showPopup() override;
    QSize sizeHint() const override;
    // The popup's width for a combo box of the given width on a screen area.
    static int popupWidth(int comboWidth, int availableWidth);

public slots:
    void setCurrentFont(const QFont &font);
    void updateModel();
    void currentChanged(const QString &text);
    void itemHover(const QModelIndex &index);
    void leavePupopMenu();

signals:
    void currentFontChanged(const QFont &font);
    void itemHovered(int row);
    void leavePupop();

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QFontFamilyDelegate *familyDelegate() const;

    FontFilters m_filters = AllFonts;
    QFont m_currentFont;
    TableView *m_view = nullptr;
    QStringList m_knownFonts;
    bool m_wheelEnabled = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TLFontComboBox::FontFilters)
