#pragma once

class Clock;
class Dialogs;
class Random;

// The outside world as an exercise sees it; tests pass scripted fakes.
struct Services
{
    Dialogs &dialogs;
    Random &random;
    Clock &clock;
};
