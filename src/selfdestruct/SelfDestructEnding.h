#pragma once

class QWidget;

namespace ovs {

// The city's end after a completed self-destruct: the main screen goes, the ending video plays
// (for at most 16 seconds), and the program ends at once, saving nothing. The power logic may ask
// again while the video plays; only the first request counts.
class SelfDestructEnding {
public:
    static constexpr int VideoLimitMs = 16000;

    void FIN_AVEC_AUTODESTRUCTION(QWidget* mainScreen);
    bool Started() const { return started_; }

private:
    bool started_ = false;
};

} // namespace ovs
