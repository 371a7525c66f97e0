// Fonts and pictures need a GUI application: one for the whole test program.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <memory>

namespace {

// Made once and ended before the statics of Qt are.
class OffscreenGuiEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = std::make_unique<QGuiApplication>(argc_, argv_);
  }
  void TearDown() override { app_.reset(); }

 private:
  int argc_ = 1;
  char name_[20] = "qalamora_data_tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QGuiApplication> app_;
};
[[maybe_unused]] ::testing::Environment* const kGui =
    ::testing::AddGlobalTestEnvironment(new OffscreenGuiEnvironment);  // gtest owns it

}  // namespace
