#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "qt/qt_application.hpp"

int main(int argc, char** argv) {
    // The widget tests need no display: Qt's offscreen platform unless the caller chose one.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    zanbarud::PrepareApplication();
    QApplication application(argc, argv);
    zanbarud::ConfigureApplication(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
