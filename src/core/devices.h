#pragma once

class Clipboard;
class Printer;

// Where worksheets go: the default printer and the clipboard.
struct Devices
{
    Printer &printer;
    Clipboard &clipboard;
};
