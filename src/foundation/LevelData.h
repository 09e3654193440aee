#pragma once
// The player's current level selection, carried from the lobby into the game scene.
// Owned by GameData; not persisted.

namespace lp {

class LevelData {
public:
    int m_Level = 0;       ///< 1..75
    int m_BallNumber = 0;  ///< balls the level generates (set at level start)
    bool Prop1 = false;    ///< start with three extra lives
    bool Prop2 = false;    ///< hourglass pickups on the tracks
    bool Prop3 = false;    ///< floating pickup balls around the cannon

    /// The displayed level number: the internal one.
    int m_ShowLevelID() const { return m_Level; }
    int GetLevelBySetting() const { return m_Level; }
    /// 1 or 2 tracks.
    int m_NumberOfTrack() const { return NumberOfTrackOf(m_Level); }
    int GetNumberOfTrack() const { return NumberOfTrackOf(m_Level); }
    /// Number of ridges (bridges over the track).
    int GetLevelRidgeData() const { return RidgeCountOf(m_Level); }

    static int NumberOfTrackOf(int level);
    static int RidgeCountOf(int level);
};

}  // namespace lp
