#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// One save record: the unit that is written to a file, sent to the cloud, and kept or given up when two copies
/// differ. A record class derives from Record<Self>.
class ServerBaseData {
public:
    virtual ~ServerBaseData() = default;

    /// The class's name, which is also that of its file and of its cloud object.
    virtual std::string Name() const = 0;
    virtual Shared<ServerBaseData> NewOfSameKind() const = 0;
    virtual void Fields(JsonFields& f) = 0;

    /// Whether a cloud copy that another device changed takes this record's place.
    virtual bool ShouldReplaceWith(const ServerBaseData& /*other*/) const { return true; }
    virtual void OnLoaded();
    virtual void InitFromDefaults() {}
    /// With the weight, lets an account merge be decided without asking: positive when this record is the better one.
    virtual int CompareTo(const ServerBaseData& /*other*/) const { return 0; }
    virtual int GetArbitratingWeight() const { return 0; }

    /// Asks for the record to be stored. Does nothing for one that the registry has not handed out.
    void Save() const;
    /// Starts a record for which nothing was stored.
    void Init();
    bool HasBeenInitializedFromDefault() const { return _hasBeenInitializedFromDefault; }
    /// Shares nothing with this record, not even its save hook.
    Shared<ServerBaseData> Copy() const;

    std::function<void(const ServerBaseData&)> OnSave;

private:
    bool _hasBeenInitializedFromDefault = false;
};

/// Gives a record class its name, from `Self::kName`, and its factory.
template <class Self>
class Record : public ServerBaseData {
public:
    std::string Name() const final { return Self::kName; }
    Shared<ServerBaseData> NewOfSameKind() const final { return MakeShared<Self>(); }
};

using RecordList = std::vector<Shared<ServerBaseData>>;

}  // namespace zolvane
