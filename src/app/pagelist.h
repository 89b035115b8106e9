#pragma once
// The main window's pages, in the order of their tabs: the joint's tabs first (in the first outer tab),
// then the outer ones.

#include <vector>

#include "windowpage.h"

/// Every page the window shows. Adding a page: its own files, one line here, its texts in the
/// translation file and its section in both guides.
std::vector<PageFactory> windowPages();

/// A factory building a page of type T.
template <class T> PageFactory pageOf()
{
    return [] { return static_cast<WindowPage*>(new T); };
}
