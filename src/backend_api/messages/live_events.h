/*
 * Describes the messages of timed content: feature rounds, story events and collect events,
 * together with the version limits of competitive events. Story events are listed, synchronised by
 * id and voted on. Both the sync and the vote answer with room for the event itself, beside a
 * flag.
 */
#pragma once

#include "backend_api/messages/message.h"

namespace nakama::api {

/// A time window, as offsets in seconds.
struct TimingData {
    int StartDeltaSeconds = 0;
    int EndDeltaSeconds = 0;
    MESSAGE_FIELDS(StartDeltaSeconds, EndDeltaSeconds);
};

// Feature rounds

struct FeatureId {
    Text Id;
    MESSAGE_FIELDS(Id);
};

struct FeatureRoundDeleteReq {
    Text FeatureId;
    Text RoundId;
    MESSAGE_FIELDS(FeatureId, RoundId);
};

struct FeatureRoundOptions {
    Text FeatureId;
    // A start of 60 with a duration of 3600 ends 3660 seconds from now; the end itself is not
    // sent.
    int StartInSecondsFromNow = 0;
    int DurationInSeconds = 0;
    Text Data;
    MESSAGE_FIELDS(FeatureId, StartInSecondsFromNow, DurationInSeconds, Data);
};

struct FeatureRound {
    Text FeatureId;
    Text RoundId;
    // A round has a start and an end epoch, not the offset and duration that it was asked for
    // with.
    int StartEpoch = 0;
    int EndEpoch = 0;
    // Stays a text: reading the answer does not parse what is inside.
    Text RoundData;
    MESSAGE_FIELDS(FeatureId, RoundId, StartEpoch, EndEpoch, RoundData);
};

struct FeatureRoundsResp {
    std::vector<FeatureRound> Rounds;
    MESSAGE_FIELDS(Rounds);
};

// Story events

struct StoryEventEpisode {
    std::optional<TimingData> VoteTimingData;
    // Map keys are text, so a number has to be turned into text before it is looked up.
    Map<int> Results;
    int Number = 0;
    int TotalVotes = 0;
    // Being a plain int, it has no unset state to tell a missing vote from option 0.
    int VotedOption = 0;
    MESSAGE_FIELDS(VoteTimingData, Results, Number, TotalVotes, VotedOption);
};

struct StoryEvent {
    std::vector<StoryEventEpisode> Episodes;
    Text Id;
    MESSAGE_FIELDS(Episodes, Id);
};

struct StoryEventListReq : NoMembers {};

struct StoryEventListResp {
    std::vector<StoryEvent> StoryEvents;
    MESSAGE_FIELDS(StoryEvents);
};

struct StoryEventSyncReq {
    Text Id;
    MESSAGE_FIELDS(Id);
};

struct StoryEventSyncResp {
    // Can be empty whatever StoryActive says, so it has to be tested before use.
    std::optional<api::StoryEvent> StoryEvent;
    bool StoryActive = false;
    MESSAGE_FIELDS(StoryEvent, StoryActive);
};

struct StoryEventVoteReq {
    Text Id;
    int EpisodeNumber = 0;
    int Option = 0;
    MESSAGE_FIELDS(Id, EpisodeNumber, Option);
};

struct StoryEventVoteResp {
    std::optional<api::StoryEvent> StoryEvent;
    bool Success = false;
    MESSAGE_FIELDS(StoryEvent, Success);
};

// Collect events

NAMED_ENUM(CollectStatus, ANTICIPATION, RUNNING_WITHOUT_PLAYER, RUNNING_WITH_PLAYER, FINISHED);

struct CollectConfiguration {
    Text Title;
    Text ChallengeName;
    Text RewardName;
    Text ResourceName;
    Text EventConfig;
    Text RewardType;
    Text Icon;
    Text Background;
    // Goes as "gradient1", without an underscore, since a digit does not start a word.
    Text Gradient1;
    Text Gradient2;
    int MinDioramaIndex = 0;
    int ForcedSmallChallengesAmount = 0;
    MESSAGE_FIELDS(Title, ChallengeName, RewardName, ResourceName, EventConfig, RewardType, Icon, Background, Gradient1,
                   Gradient2, MinDioramaIndex, ForcedSmallChallengesAmount);
};

struct CollectEvent {
    std::optional<api::TimingData> TimingData;
    std::optional<CollectConfiguration> Configuration;
    Text Id;
    // Read and written by name, so the names have to match the backend's.
    CollectStatus EventStatus = CollectStatus::ANTICIPATION;
    MESSAGE_FIELDS(TimingData, Configuration, Id, EventStatus);
};

struct CollectListReq : NoMembers {};

struct CollectListResp {
    std::vector<CollectEvent> Events;
    MESSAGE_FIELDS(Events);
};

// Competitive events

struct GetCompetitiveEventsMinVersionReq : NoMembers {};

struct GetCompetitiveEventsMinVersionResp {
    // Versions are texts here, and comparing them as such would put "1.10" before "1.9".
    Text MinVersionFeatureEnabled;
    Text MinVersionToJoin;
    MESSAGE_FIELDS(MinVersionFeatureEnabled, MinVersionToJoin);
};

struct ResetCompetitiveEventsMinVersionReq : NoMembers {};

struct ResetCompetitiveEventsMinVersionResp : NoMembers {};

}  // namespace nakama::api
