#pragma once
// main() of a UI test: the WebEngine prepared as the program prepares it.
#include <QApplication>
#include <QtTest>

#include "ui/widgets/event_yield.h"
#include "view/qt/web_engine_start.h"

#define QALAMORA_UI_TEST_MAIN(TestClass)                        \
  int main(int argc, char** argv) {                             \
    qalamora::PrepareWebEngine();                               \
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); \
    QApplication app(argc, argv);                               \
    qalamora::InstallEventYield();                              \
    TestClass test;                                             \
    return QTest::qExec(&test, argc, argv);                     \
  }
