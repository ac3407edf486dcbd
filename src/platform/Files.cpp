#include "platform/Files.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

std::optional<std::string> readFileStart(const std::filesystem::path& path, std::size_t limit) {
    std::error_code ignored;
    QFile file(path);
    // Opening a pipe would wait for its writer.
    if (!std::filesystem::is_regular_file(path, ignored) || !file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.read(std::min(file.size(), static_cast<qint64>(limit)));
    if (file.error() != QFile::NoError) {
        return std::nullopt;
    }
    return bytes.toStdString();
}

bool replaceFile(const std::filesystem::path& path, std::string_view bytes) {
    QSaveFile file(QFile::decodeName(path.c_str()));
    const auto size = static_cast<qint64>(bytes.size());
    // commit() overlooks a failure of its own flush, and would put a cut file in place.
    return file.open(QIODevice::WriteOnly) && file.write(bytes.data(), size) == size &&
           file.flush() && file.commit();
}
