#include "calendar_dialog.h"

#include "application.h"
#include "calendar_folder.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cstdint>

namespace {

using calc::production::Basis;

// Years in a row, one number for one year: «2013–2026», «2028».
QString yearsText(std::int64_t first, std::int64_t last) {
    return first == last ? QString::number(first) : QStringLiteral("%1–%2").arg(first).arg(last);
}

QString basisText(Basis basis, const std::string& source) {
    switch (basis) {
    case Basis::Decree: return QStringLiteral("постановления Правительства");
    case Basis::File: return QStringLiteral("файл %1").arg(QString::fromStdString(source));
    case Basis::Rule: return QStringLiteral("правило Трудового кодекса — предварительно");
    }
    return {};
}

QString chooseWithFileDialog(QWidget* parent) {
    return QFileDialog::getOpenFileName(
        parent, QStringLiteral("Добавить производственный календарь"), QDir::homePath(),
        QStringLiteral("Производственный календарь (*.xml)"));
}

}  // namespace

TCalendarDialog::TCalendarDialog(CalendarFolder& folder, QWidget* parent)
    : QDialog(parent), folder_(folder), chooseFile_(chooseWithFileDialog) {
    setObjectName(QStringLiteral("CalendarFiles"));
    setWindowTitle(QStringLiteral("Производственный календарь"));

    auto* about = new QLabel(
        QStringLiteral("Откуда взяты рабочие дни каждого года. Год из файла заменяет "
                       "встроенный: так добавляют новое постановление или календарь региона."),
        this);
    about->setWordWrap(true);

    years_ = new QTreeWidget(this);
    years_->setObjectName(QStringLiteral("CalendarYears"));
    years_->setAccessibleName(QStringLiteral("Годы и откуда они взяты"));
    years_->setHeaderLabels({QStringLiteral("Годы"), QStringLiteral("Откуда")});
    years_->setRootIsDecorated(false);
    years_->setAllColumnsShowFocus(true);
    years_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    years_->header()->setStretchLastSection(true);

    refused_ = new QLabel(this);
    refused_->setObjectName(QStringLiteral("RefusedCalendarFiles"));
    refused_->setWordWrap(true);
    refused_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    auto* where = new QLabel(
        QStringLiteral("Папка файлов: %1").arg(QDir::toNativeSeparators(folder_.path())), this);
    where->setObjectName(QStringLiteral("CalendarFolderPath"));
    where->setWordWrap(true);
    where->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("CalendarFilesStatus"));
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    status_->hide();

    auto* add = new QPushButton(QStringLiteral("Добавить файл…"), this);
    add->setObjectName(QStringLiteral("AddCalendarFile"));
    remove_ = new QPushButton(QStringLiteral("Убрать файл"), this);
    remove_->setObjectName(QStringLiteral("RemoveCalendarFile"));
    restore_ = new QPushButton(QStringLiteral("Вернуть файл"), this);
    restore_->setObjectName(QStringLiteral("RestoreCalendarFile"));
    restore_->hide();
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove_);
    buttons->addWidget(restore_);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(about);
    layout->addWidget(years_, 1);
    layout->addWidget(refused_);
    layout->addWidget(status_);
    layout->addWidget(where);
    layout->addLayout(buttons);

    connect(add, &QPushButton::clicked, this, [this] {
        TApplication::runHandler([this] {
            const QString path = chooseFile_(this);
            if (!path.isEmpty()) addFile(path);
        });
    });
    connect(remove_, &QPushButton::clicked, this, [this] {
        TApplication::runHandler([this] {
            const QString name = selectedFile();
            if (!name.isEmpty()) removeFile(name);
        });
    });
    connect(restore_, &QPushButton::clicked, this,
            [this] { TApplication::runHandler([this] { restoreFile(); }); });
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(years_, &QTreeWidget::currentItemChanged, this,
            [this] { remove_->setEnabled(!selectedFile().isEmpty()); });
    showFolder();
    // Room for the longest row, the rule's, whole.
    resize(sizeHint().expandedTo(QSize(fontMetrics().averageCharWidth() * 80, 0)));
}

void TCalendarDialog::setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

void TCalendarDialog::addFile(const QString& path) {
    const CalendarFolder::Addition addition = folder_.prepare(path);
    if (addition.replaces && !replacementConfirmed(addition)) return;
    const QString name = folder_.add(addition);
    showFolder();
    emit calendarChanged();
    if (addition.replaces) {
        // The years the old file gave and the new one does not: where they went.
        tell(QStringLiteral("Файл «%1» заменён.").arg(name) +
             (addition.yearsTakenAway.isEmpty()
                  ? QString()
                  : QLatin1Char(' ') +
                        yearsBasisSentence(addition.calendar, addition.yearsTakenAway,
                                           YearsTense::IsNow) +
                        QLatin1Char('.')));
    } else {
        tell(QStringLiteral("Файл «%1» добавлен.").arg(name));
    }
    // The new file's row selected, to be seen and removed again.
    for (int row = 0; row < years_->topLevelItemCount(); ++row) {
        if (years_->topLevelItem(row)->data(0, Qt::UserRole).toString() == name) {
            years_->setCurrentItem(years_->topLevelItem(row));
            break;
        }
    }
}

bool TCalendarDialog::replacementConfirmed(const CalendarFolder::Addition& addition) {
    QMessageBox box(QMessageBox::Question, windowTitle(),
                    QStringLiteral("Заменить файл «%1»?").arg(addition.name),
                    QMessageBox::Yes | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("ReplaceCalendarFile"));
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Заменить"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
    // The safe answer for Enter and Escape alike.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    QString words = QStringLiteral("В папке уже есть файл с таким именем: новый займёт его место.");
    if (!addition.yearsTakenAway.isEmpty()) {
        words += QStringLiteral(" В новом нет того, что давал старый: ") +
                 yearsBasisSentence(addition.calendar, addition.yearsTakenAway, YearsTense::WillBe) +
                 QLatin1Char('.');
    }
    box.setInformativeText(words);
    return box.exec() == QMessageBox::Yes;
}

void TCalendarDialog::removeFile(const QString& name) {
    // The years the file gives, and where they come from once it is gone.
    QList<std::int64_t> years;
    const std::string source = name.toStdString();
    for (std::int64_t year = calc::production::kFirstYear; year <= calc::production::kLastYear; ++year) {
        if (folder_.calendar().sourceOf(year) == source) years.append(year);
    }
    removedBytes_ = folder_.remove(name);
    removedName_ = name;
    showFolder();
    emit calendarChanged();
    QString words = QStringLiteral("Файл «%1» убран.").arg(name);
    if (!years.isEmpty()) {
        words += QLatin1Char(' ') + yearsBasisSentence(folder_.calendar(), years, YearsTense::IsNow) +
                 QLatin1Char('.');
    }
    if (!removedBytes_.isEmpty()) words += QStringLiteral(" Его можно вернуть кнопкой «Вернуть файл».");
    tell(words);
    restore_->setVisible(!removedBytes_.isEmpty());
}

void TCalendarDialog::restoreFile() {
    if (removedBytes_.isEmpty()) return;
    folder_.restore(removedName_, removedBytes_);
    removedBytes_.clear();
    restore_->hide();
    showFolder();
    emit calendarChanged();
    tell(QStringLiteral("Файл «%1» возвращён.").arg(removedName_));
}

void TCalendarDialog::tell(const QString& what) {
    status_->setText(what);
    status_->setVisible(!what.isEmpty());
}

QString TCalendarDialog::selectedFile() const {
    const QTreeWidgetItem* item = years_->currentItem();
    return item != nullptr ? item->data(0, Qt::UserRole).toString() : QString();
}

void TCalendarDialog::showFolder() {
    years_->clear();
    const calc::production::Calendar& calendar = folder_.calendar();
    const auto addRow = [this](const QString& years, const QString& basis, const QString& file) {
        auto* item = new QTreeWidgetItem(years_, {years, basis});
        item->setData(0, Qt::UserRole, file);
        return item;
    };
    // The years in runs of one basis and source.
    std::int64_t first = calc::production::kFirstYear;
    for (std::int64_t year = first; year <= calc::production::kLastYear; ++year) {
        const bool runEnds = year == calc::production::kLastYear ||
                             calendar.basisOf(year + 1) != calendar.basisOf(year) ||
                             calendar.sourceOf(year + 1) != calendar.sourceOf(year);
        if (runEnds) {
            const Basis basis = calendar.basisOf(year);
            const std::string source = calendar.sourceOf(year);
            addRow(yearsText(first, year), basisText(basis, source),
                   basis == Basis::File ? QString::fromStdString(source) : QString());
            first = year + 1;
        }
    }
    QStringList messages;
    for (const CalendarFolder::Refusal& refusal : folder_.refused()) {
        QTreeWidgetItem* item =
            addRow(QStringLiteral("—"), QStringLiteral("файл %1 не принят").arg(refusal.file),
                   refusal.file);
        item->setToolTip(1, refusal.message);
        messages.append(refusal.message);
    }
    refused_->setText(QStringLiteral("Не приняты:\n") + messages.join(QLatin1Char('\n')));
    refused_->setVisible(!messages.isEmpty());
    remove_->setEnabled(!selectedFile().isEmpty());
}
