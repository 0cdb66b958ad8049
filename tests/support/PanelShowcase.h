#pragma once

#include <QDir>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

namespace ovs::test {

// The controls a panel places stand inside it and clear of one another.
inline void ExpectLaidOut(const QWidget& panel, const std::vector<const QWidget*>& controls) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const QWidget* a = controls[i];
        EXPECT_TRUE(panel.rect().contains(a->geometry()))
            << a->objectName().toStdString() << " leaves the panel";
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(a->geometry().intersects(controls[j]->geometry()))
                << a->objectName().toStdString() << " covers " << controls[j]->objectName().toStdString();
    }
}

// What the panel shows, kept as <name>.png in $OVS_SHOWCASE_DIR when that variable is set.
inline QImage Showcase(QWidget& panel, const QString& name) {
    const QImage image = panel.grab().toImage();
    const QByteArray folder = qgetenv("OVS_SHOWCASE_DIR");
    if (!folder.isEmpty())
        image.save(QDir(QString::fromLocal8Bit(folder)).filePath(name + QStringLiteral(".png")));
    return image;
}

} // namespace ovs::test
