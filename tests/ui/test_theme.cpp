// Text stays readable on the window's fixed background colours under a dark palette and under
// the light one: the window is rendered and the contrast of each control's text pixels against
// its background is measured (the contrast ratio of the Web Content Accessibility Guidelines).
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

#include "GuiTestSupport.h"
#include "Unit1.h"

namespace ventaro {
namespace {

// Judges the window by its painted pixels rather than by the palette it asks for. The fixture
// installs a style and palette before it builds the window; the test then shows two pages in turn,
// grabs each one and measures the contrast inside the rectangles that textRegions reports. Those
// rectangles must be taken after the page switch, because controls that are not visible are
// skipped. A separate test counts strongly coloured pixels to see which way a slider fills.
double Luminance(QRgb pixel)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        // Undoes the sRGB gamma: dark values lie on a straight segment, the others on a power
        // curve. Channel 0 gives 0 and channel 255 gives 1.
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a), lb = Luminance(b);
    // The lighter colour is the numerator whatever the argument order: black against white gives
    // 1.05 / 0.05 = 21, equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The background is the region's commonest colour; the text its pixel that differs most from it
// (the core of a glyph, which antialiasing leaves at the full text colour).
double TextContrast(const QImage& image, const QRect& region)
{
    std::map<QRgb, int> counts;
    const QRect inside = region.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) ++counts[image.pixel(x, y) | 0xff000000];
    // Reached when the region lies wholly outside the image. No real ratio is below 1, so the
    // caller's check fails instead of passing unmeasured.
    if (counts.empty()) return 0;
    QRgb background = counts.begin()->first;
    for (const auto& [colour, count] : counts)
        if (count > counts[background]) background = colour;
    // 1 is the ratio of a colour to itself, so a region of a single colour, with no text drawn,
    // also fails the 4.5 limit.
    double best = 1;
    for (const auto& entry : counts) best = std::max(best, Contrast(entry.first, background));
    return best;
}

QPalette DarkPalette()
{
    QPalette dark;
    const QColor window(53, 53, 53), base(35, 35, 35), text(230, 230, 230);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::ToolTipBase, base);
    dark.setColor(QPalette::ToolTipText, text);
    // The calls above name no colour group and so set the role for every group; the disabled greys
    // must follow them or be overwritten.
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    return dark;
}

struct Theme {
    const char* name;
    bool dark;
};

class TextContrastUnder : public ::testing::TestWithParam<Theme> {
protected:
    void SetUp() override
    {
        const QPalette dark = DarkPalette();
        style_ = std::make_unique<testing::StyleInUse>("Fusion", GetParam().dark ? &dark : nullptr);
        form_ = std::make_unique<TForm1>();
        form_->FormCreate();
        form_->show();
    }
    void TearDown() override
    {
        // The window goes before the style it was built under, the reverse of SetUp.
        form_.reset();
        style_.reset();
    }

    // Each control's text region in window coordinates, by the control's name.
    std::map<QString, QRect> textRegions() const
    {
        std::map<QString, QRect> regions;
        // Disabled controls are left out: their greyed text is meant to recede.
        const auto place = [&](const QWidget* widget, QRect rect) {
            // A widget is visible only if its ancestors are too, so controls on a page not shown
            // drop out and each page needs its own call.
            if (widget->isVisible() && widget->isEnabled())
                regions[widget->objectName()] =
                    QRect(widget->mapTo(form_.get(), rect.topLeft()), rect.size());
        };
        for (const QLabel* label : form_->findChildren<QLabel*>()) {
            if (!label->text().trimmed().isEmpty()) place(label, label->rect());
        }
        for (const QRadioButton* button : form_->findChildren<QRadioButton*>()) {
            QStyleOptionButton option;
            option.initFrom(button);
            // The contents rectangle leaves out the round indicator, whose colours would otherwise
            // be measured as text.
            place(button, button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button));
        }
        // The inset of 6 pixels keeps the button's frame out, as a dark border could pass for the
        // best-contrasting text pixel.
        for (const QPushButton* button : form_->findChildren<QPushButton*>())
            place(button, button->rect().adjusted(6, 6, -6, -6));
        for (const QGroupBox* box : form_->findChildren<QGroupBox*>())
            place(box, QRect(8, 0, box->fontMetrics().horizontalAdvance(box->title()),
                             box->fontMetrics().height()));
        const auto* status = form_->findChild<QStatusBar*>("StatusBar1");
        place(status, QRect(4, 2, status->fontMetrics().horizontalAdvance(status->currentMessage()),
                            status->height() - 4));
        const QTabBar* tabs = form_->findChild<QTabWidget*>("PageControl1")->tabBar();
        for (int i = 0; i < tabs->count(); ++i) {
            const QRect tab = tabs->tabRect(i).adjusted(6, 4, -6, -3);
            regions["tab " + tabs->tabText(i)] = QRect(tabs->mapTo(form_.get(), tab.topLeft()), tab.size());
        }
        return regions;
    }

    std::unique_ptr<testing::StyleInUse> style_;
    std::unique_ptr<TForm1> form_;
};

TEST_P(TextContrastUnder, EveryTextOnTheProjectAndExplorationPagesIsAtLeastFourAndAHalfToOne)
{
    auto* pages = form_->findChild<QTabWidget*>("PageControl1");
    for (int page : {1, 2}) {
        pages->setCurrentIndex(page);
        const QImage image = form_->grab().toImage();
        const auto regions = textRegions();
        // The three tabs are added whatever page is shown, so a larger count proves that controls
        // were found too; with an empty map the loop below would pass without measuring.
        EXPECT_GT(regions.size(), 6u);
        for (const auto& [name, region] : regions)
            EXPECT_GE(TextContrast(image, region), 4.5) << name.toStdString() << " on page " << page;
    }
}

INSTANTIATE_TEST_SUITE_P(Fusion, TextContrastUnder,
                         ::testing::Values(Theme{"Light", false}, Theme{"Dark", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Pixels of the slider's filled groove part: strongly coloured, where the rest is grey.
int FilledPixels(QSlider& slider)
{
    const QImage image = slider.grab().toImage();
    int filled = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) filled += image.pixelColor(x, y).hsvSaturation() > 100;
    return filled;
}

TEST(YearSliderLook, FillGrowsFromMinTowardsMax)
{
    testing::StyleInUse fusion("Fusion");
    TForm1 form;
    form.FormCreate();
    form.show();
    auto* slider = form.findChild<QSlider*>("TrackBar1");
    std::vector<int> filled;
    // The coloured part lies between the handle and the maximum end, so it must grow as the value
    // falls: least at 16, most at 0.
    for (int position : {16, 8, 0}) {
        slider->setValue(position);
        filled.push_back(FilledPixels(*slider));
    }
    EXPECT_LT(filled[0], filled[1]);
    EXPECT_LT(filled[1], filled[2]);
}

}  // namespace
}  // namespace ventaro
