// Shared fixtures of the FBD element tests: an FBD program made the active
// station (the element drawings read its tables), a white memory DC to draw
// on and read back, and a fake simulation clock.
#pragma once

#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "platform/CDC.h"
#include "platform/CWinApp.h"
#include "tests/support/FakeSimClock.h"

#include <gtest/gtest.h>

#include <string>

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kYellowFrame = RGB(255, 255, 0);
const COLORREF kGreenFrame = RGB(0, 250, 0);
const COLORREF kMagentaFrame = RGB(255, 0, 255);
const COLORREF kHandleRed = RGB(250, 0, 0);

// A white off-screen surface.
class CCanvas {
public:
    CCanvas(int width, int height)
    {
        m_dc.CreateCompatibleDC(nullptr);
        m_bitmap.CreateCompatibleBitmap(&m_dc, width, height);
        m_dc.SelectObject(&m_bitmap);
        m_dc.FillSolidRect(CRect(0, 0, width, height), kWhite);
    }
    CDC* DC() { return &m_dc; }
    CBitmap& Bitmap() { return m_bitmap; }
    COLORREF Pixel(int x, int y) const { return m_dc.GetPixel(x, y); }

private:
    CBitmap m_bitmap;
    CDC m_dc;
};

class FbdFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxInitToolkit());
        PublishActiveStation(&m_program);
    }
    void TearDown() override { ClearActiveStation(); }

    CFBDProgram m_program;
};

// Writes a bitmap as a PNG file; FALSE on a write failure.
BOOL WritePng(const std::string& path, const CBitmap& bitmap);
// build/screenshots/<name>.png, the directory made when missing.
std::string ScreenshotPath(const char* name);
