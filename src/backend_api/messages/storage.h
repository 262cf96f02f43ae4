/*
 * Messages for reading, writing and deleting stored objects in batches. An object is addressed by
 * collection and key; reads also name a user, whereas writes and deletes have no member for one.
 * The version obtained from a read or an acknowledgement is what the next write of that object
 * passes back.
 */
#pragma once

#include "backend_api/messages/message.h"

namespace nakama::api {

struct ReadStorageObjectId {
    Text Collection;
    Text Key;
    Text UserId;
    MESSAGE_FIELDS(Collection, Key, UserId);
};

struct ReadStorageObjectsRequest {
    std::vector<ReadStorageObjectId> ObjectIds;
    MESSAGE_FIELDS(ObjectIds);
};

struct StorageObject {
    Text Collection;
    Text Key;
    Text UserId;
    Text Value;
    Text Version;
    Text UpdateTime;
    MESSAGE_FIELDS(Collection, Key, UserId, Value, Version, UpdateTime);
};

struct StorageObjects {
    std::vector<StorageObject> Objects;
    MESSAGE_FIELDS(Objects);
};

/// `Version` is the one last seen; the backend refuses the write with INVALID_ARGUMENT if it holds another.
struct WriteStorageObject {
    Text Collection;
    Text Key;
    Text Value;
    Text Version;
    MESSAGE_FIELDS(Collection, Key, Value, Version);
};

struct WriteStorageObjectsRequest {
    std::vector<WriteStorageObject> Objects;
    MESSAGE_FIELDS(Objects);
};

// After a write, `Version` here replaces the one that was read before: the next write must send
// this one.
struct StorageObjectAck {
    Text Collection;
    Text Key;
    Text Version;
    Text UserId;
    MESSAGE_FIELDS(Collection, Key, Version, UserId);
};

struct StorageObjectAcks {
    std::vector<StorageObjectAck> Acks;
    MESSAGE_FIELDS(Acks);
};

// Holds no version, so unlike a write, a delete says nothing about the state last seen.
struct DeleteStorageObjectId {
    Text Collection;
    Text Key;
    MESSAGE_FIELDS(Collection, Key);
};

struct DeleteStorageObjectsRequest {
    std::vector<DeleteStorageObjectId> ObjectIds;
    MESSAGE_FIELDS(ObjectIds);
};

}  // namespace nakama::api
