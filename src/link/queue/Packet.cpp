/*
 * Writes the JSON text at once, so later changes to the dictionary do not reach the queued
 * request.
 */
#include "link/queue/Packet.h"

Packet::Body Packet::BodyOf(const Json& dictionary)
{
    return [text = WriteJson(dictionary)] { return text; };
}
