/*
 * Here the running mark holds nothing: creating and destroying it do nothing.
 */
#include "platform/runningmark.h"

RunningMark::RunningMark() = default;

RunningMark::~RunningMark() = default;
