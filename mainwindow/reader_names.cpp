// What a screen reader is told of the main window beyond what its controls say themselves: the names of its
// pictures and pages, the labels that name the figures and the list, and what the chrome pictures do.
#include "mainwindow/control_lookup.h"
#include "mainwindow/form_velkan.h"

namespace zv::mainwindow {

void FormVelkan::NameControlsForReaders() {
  const std::pair<NavImages*, const char*> entries[] = {
      {&imageStatus_, "状态"}, {&imageSettings_, "设置"}, {&imageRecords_, "记录"}, {&imageAbout_, "关于"}};
  for (auto [images, name] : entries) {
    for (forms::Image* look : *images) {
      look->SetRole(forms::AccessibleRole::PageTab);
      look->SetAccessibleName(name);
    }
    // The selected look shows only while its page does.
    (*images)[0]->SetAccessibleSelected(true);
  }
  for (int i = 0; i < 3; ++i) {
    for (auto [image, name] : {std::pair{imageMin_[i], "最小化"}, std::pair{imageExit_[i], "关闭"}}) {
      image->SetRole(forms::AccessibleRole::PushButton);
      image->SetAccessibleName(name);
      image->onDefaultAction = [this] { form_.Hide(); };
    }
  }
  const std::pair<forms::PictureBox*, const char*> pages[] = {{pictureState_, "系统内存使用状态"},
                                                              {pictureSettings_, "软件设置"},
                                                              {pictureRecords_, "内存释放记录"},
                                                              {pictureAbout_, "关于软件"}};
  for (auto [page, name] : pages) page->SetAccessibleName(name);
  // The section headings are pictures of their words.
  const std::pair<const char*, const char*> headings[] = {
      {"Image2", "资源状态"}, {"Image3", "内存状态"}, {"Image4", "软件设置"}};
  for (auto [image, words] : headings) {
    forms::Control* heading = RequireControl(form_, image);
    heading->SetRole(forms::AccessibleRole::StaticText);
    heading->SetAccessibleName(words);
  }
  // Each figure is read after its caption: "内存使用率 2%".
  const std::pair<forms::Control*, const char*> figures[] = {{memoryLabels_.usedPercent, "Label2"},
                                                             {memoryLabels_.all, "Label5"},
                                                             {memoryLabels_.left, "Label8"},
                                                             {labelAutoFreeMemory_, "Label3"},
                                                             {comboInterval_, "Label11"}};
  for (auto [figure, caption] : figures) figure->SetLabelledBy(RequireControl(form_, caption));
  RequireControl(form_, "TextRecords")->SetAccessibleName("内存释放记录");
  labelSettings2_->SetRole(forms::AccessibleRole::Link);
  cpuMonitor_->SetAccessibleName("资源状态");
}

}  // namespace zv::mainwindow
