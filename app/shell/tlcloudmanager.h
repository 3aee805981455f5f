#pragma once
// The cloud account service as the sign-in dialog sees it: a handle whose presence is
// all the dialog asks of it. The service's address is TLVersion::s_cloud.

class TLCloudManager
{
public:
    TLCloudManager() = default;
    virtual ~TLCloudManager() = default;
};
